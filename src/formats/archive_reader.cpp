/*
 * Reads archives through IArchiveSource, checking the numbers found in them against the source's
 * size before using them. ListRecords and ReadMember both begin with ReadTable, which settles the
 * version and the record count, and then walk the directory with ReadRecord. ReadMember stops at
 * the first matching name and leaves copying or unpacking to ReadContent. Nothing is kept between
 * calls, so each one reads the directory afresh.
 */
#include "formats/archive_reader.h"

#include <cstring>
#include <new>
#include <stdexcept>

#include "formats/lzss.h"

bool CMemoryArchiveSource::ReadAt(std::uint64_t offset, void* to, std::size_t size) {
  // Written as a subtraction because offset + size could wrap; the first test keeps size_ - offset
  // from going below zero. With 10 bytes, offset 8 and size 3, 3 > 2 refuses the read.
  if (offset > size_ || size > size_ - offset) return false;
  if (size > 0) std::memcpy(to, data_ + offset, size);  // an empty entry may have no buffer at all
  return true;
}

namespace archive {
namespace {

constexpr std::size_t kHeaderSize = 12;

std::uint32_t WordAt(const std::uint8_t* p) {
  // The top byte is cast first, since from 128 up it would not fit a signed int once shifted by
  // 24.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// One directory record; false when it cannot be read or is malformed.
bool ReadRecord(IArchiveSource& source, int version, std::uint32_t index, Record& record) {
  const std::size_t recordSize = version == 1 ? 40 : 44;
  std::uint8_t bytes[44];
  if (!source.ReadAt(kHeaderSize + static_cast<std::uint64_t>(index) * recordSize, bytes, recordSize))
    return false;
  // The zero must lie within the 32 name bytes; otherwise the name would run on into the offset
  // field.
  const void* end = std::memchr(bytes, 0, kNameSize);
  if (end == nullptr) return false;
  record.name.assign(reinterpret_cast<const char*>(bytes), static_cast<const std::uint8_t*>(end) - bytes);
  record.offset = WordAt(bytes + 32);
  record.size = WordAt(bytes + 36);
  record.stored = version == 1 ? record.size : WordAt(bytes + 40);
  return true;
}

bool DataInsideFile(IArchiveSource& source, const Record& record) {
  // Added in 64 bits: offset 0xFFFFFFFF with 1 stored byte would wrap to 0 in 32 bits and pass.
  return static_cast<std::uint64_t>(record.offset) + record.stored <= source.GetSize();
}

// The version and the record count of an archive whose record table fits
// in the file; false for anything else.
bool ReadTable(IArchiveSource& source, int& version, std::uint32_t& count) {
  version = ReadVersion(source);
  std::uint8_t bytes[4];
  if (version == 0 || !source.ReadAt(8, bytes, 4)) return false;
  count = WordAt(bytes);
  // Three version-2 records need 12 + 3 * 44 = 144 bytes.
  const std::uint64_t tableEnd = kHeaderSize + static_cast<std::uint64_t>(count) * (version == 1 ? 40 : 44);
  return count <= kMostRecords && tableEnd <= source.GetSize();
}

// Turns the vector's exceptions into false, so that callers can answer with a result code.
bool Resize(std::vector<std::uint8_t>& buffer, std::size_t size) {
  try {
    buffer.resize(size);
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  return true;
}

int ReadContent(IArchiveSource& source, const Record& record, std::vector<std::uint8_t>& content) {
  // Equal sizes mean plain data. Version 1 always comes this way, because ReadRecord copies size
  // into stored.
  if (record.stored == record.size) {
    if (!Resize(content, record.size)) return kNoMemory;
    return source.ReadAt(record.offset, content.data(), record.size) ? kOk : kReadFailed;
  }
  // 100 stored bytes unpack to 900 at most, so a claimed 901 is refused before any buffer is
  // allocated.
  if (record.size > lzss::MostUnpackedSize(record.stored)) return kReadFailed;  // cannot unpack that far
  std::vector<std::uint8_t> packed;
  if (!Resize(packed, record.stored)) return kReadFailed;
  if (!source.ReadAt(record.offset, packed.data(), record.stored)) return kReadFailed;
  if (!Resize(content, record.size)) return kNoMemory;
  // A record that claims size 0 but has stored bytes ends here as kReadFailed, since Unpack
  // refuses an empty result.
  return lzss::Unpack(packed.data(), packed.size(), content.data(), content.size()) ? kOk : kReadFailed;
}

}  // namespace

int ReadVersion(IArchiveSource& source) {
  char magic[8];
  if (!source.ReadAt(0, magic, sizeof magic)) return 0;
  if (std::memcmp(magic, kMagicVersion1, 8) == 0) return 1;
  if (std::memcmp(magic, kMagicVersion2, 8) == 0) return 2;
  return 0;
}

int ListRecords(IArchiveSource& source, std::vector<Record>& records) {
  records.clear();
  int version = 0;
  std::uint32_t count = 0;
  if (!ReadTable(source, version, count)) return kNotFound;
  for (std::uint32_t i = 0; i < count; ++i) {
    Record record;
    // One bad record fails the whole listing; those before it remain in records.
    if (!ReadRecord(source, version, i, record) || !DataInsideFile(source, record)) return kNotFound;
    records.push_back(std::move(record));
  }
  return kOk;
}

int ReadMember(IArchiveSource& source, std::string_view member, std::vector<std::uint8_t>& content,
               std::size_t largest) {
  content.clear();
  int version = 0;
  std::uint32_t count = 0;
  if (!ReadTable(source, version, count)) return kNotFound;
  const std::string wanted = LowerAscii(member);
  for (std::uint32_t i = 0; i < count; ++i) {
    Record record;
    if (!ReadRecord(source, version, i, record)) return kNotFound;
    if (LowerAscii(record.name) != wanted) continue;
    // Only the matching record's data range is checked, so a bad range in another entry does not
    // block this one.
    if (!DataInsideFile(source, record)) return kNotFound;
    if (record.size > largest) return kTooLarge;
    return ReadContent(source, record, content);
  }
  return kNotFound;
}

}  // namespace archive
