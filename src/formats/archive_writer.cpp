/*
 * Builds the archive in memory. The directory is first laid out at full size and zeroed, then each
 * member's data is appended and its record filled in, so offsets are final when written. On
 * failure the output is left partly built.
 */
#include "formats/archive_writer.h"

#include <cstring>

#include "formats/archive_reader.h"
#include "formats/lzss.h"

namespace archive {
namespace {

void PutWord(std::vector<std::uint8_t>& out, std::size_t at, std::uint64_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The bytes an entry is stored as: packed when that is smaller.
std::vector<std::uint8_t> StoredForm(const std::vector<std::uint8_t>& content, bool pack) {
  std::vector<std::uint8_t> packed;
  // The content size is the bound, so a packed form is always strictly shorter. The reader relies
  // on this: equal sizes mean plain data.
  if (pack && !content.empty() && content.size() <= UINT32_MAX &&
      lzss::Pack(content.data(), content.size(), static_cast<std::uint32_t>(content.size()), packed))
    return packed;
  return content;
}

}  // namespace

bool Write(const std::vector<Member>& members, const WriteOptions& options, std::vector<std::uint8_t>& archive) {
  const bool version2 = options.version == 2;
  const std::size_t recordSize = version2 ? 44 : 40;
  archive.assign(12 + members.size() * recordSize, 0);
  std::memcpy(archive.data(), version2 ? kMagicVersion2 : kMagicVersion1, 8);
  PutWord(archive, 8, members.size());
  for (std::size_t i = 0; i < members.size(); ++i) {
    const Member& member = members[i];
    // At most 31 bytes, so the zeroed record keeps a terminator after the name.
    if (member.name.empty() || member.name.size() >= kNameSize) return false;
    const std::vector<std::uint8_t> stored = StoredForm(member.content, version2 && options.pack);
    if (archive.size() + stored.size() > UINT32_MAX) return false;
    const std::size_t record = 12 + i * recordSize;
    std::memcpy(&archive[record], member.name.data(), member.name.size());
    // Must precede the insert below, while the archive's end is still where this data will start:
    // 100 for the first of two version-2 members (12 + 2 * 44).
    PutWord(archive, record + 32, archive.size());
    PutWord(archive, record + 36, member.content.size());
    if (version2) PutWord(archive, record + 40, stored.size());
    archive.insert(archive.end(), stored.begin(), stored.end());
  }
  return true;
}

}  // namespace archive
