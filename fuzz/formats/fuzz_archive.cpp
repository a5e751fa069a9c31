// The archive reader on any file: list it, read every member it names and
// one it does not, and unscramble what comes out.
#include <cstdint>
#include <vector>

#include "formats/archive_reader.h"
#include "formats/scramble.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CMemoryArchiveSource source(data, size);
  std::vector<archive::Record> records;
  std::vector<std::uint8_t> content;
  archive::ListRecords(source, records);
  for (const archive::Record& record : records) {
    if (archive::ReadMember(source, record.name, content) == archive::kOk && content.size() != record.size)
      __builtin_trap();
    scramble::UnscrambleIfMarked(content);
  }
  archive::ReadMember(source, "layout.txt", content);
  return 0;
}
