// The archive reader on any file: list it, read every member it names and
// one it does not, and unscramble what comes out. A name read back gives
// the first record of that name, with that record's size.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "formats/archive_reader.h"
#include "formats/scramble.h"

namespace {

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CMemoryArchiveSource source(data, size);
  std::vector<archive::Record> records;
  std::vector<std::uint8_t> content;
  std::set<std::string> seen;
  archive::ListRecords(source, records);
  for (const archive::Record& record : records) {
    const bool first = seen.insert(Lower(record.name)).second;
    if (archive::ReadMember(source, record.name, content) == archive::kOk && first && content.size() != record.size)
      __builtin_trap();
    scramble::UnscrambleIfMarked(content);
  }
  archive::ReadMember(source, "layout.txt", content);
  return 0;
}
