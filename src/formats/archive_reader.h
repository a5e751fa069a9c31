// Resource archives: "rumapack" (version 1, 40-byte records) or "rumapkEx"
// (version 2, 44-byte records with a stored size; an entry whose stored
// size differs from its size is LZSS-packed). After the 8-byte magic come
// the record count and the records, each a zero-terminated name in 32
// bytes, the data's offset and its size (all little-endian, unsigned).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/archive_source.h"

namespace archive {

inline constexpr char kMagicVersion1[8] = {'r', 'u', 'm', 'a', 'p', 'a', 'c', 'k'};
inline constexpr char kMagicVersion2[8] = {'r', 'u', 'm', 'a', 'p', 'k', 'E', 'x'};
inline constexpr std::size_t kNameSize = 32;
// An archive lists at most this many files, far more than any skin holds:
// a count above it, or a record table longer than the file, is refused
// before a single record is read.
inline constexpr std::uint32_t kMostRecords = 65536;

struct Record {
  std::string name;  // as stored
  std::uint32_t offset = 0;
  std::uint32_t size = 0;    // after unpacking
  std::uint32_t stored = 0;  // bytes in the archive; equals size in version 1
};

// Result codes of the file layer's read.
enum Result { kOk = 0, kNotFound = 1, kNoMemory = 3, kReadFailed = 4, kTooLarge = 6 };

// 1 or 2; 0 when the source carries neither magic.
int ReadVersion(IArchiveSource& source);

// Every record, in file order. kNotFound for an unreadable archive: no
// magic, a record table that does not fit in the file or lists more than
// kMostRecords, a name without its zero, or data outside the file.
int ListRecords(IArchiveSource& source, std::vector<Record>& records);

// The content of the first record whose name equals member when both are
// taken in lower case (ASCII letters only, so both sides fold alike). kNotFound also when the archive or the
// matching record is unreadable; kNoMemory when the content does not fit
// in memory; kReadFailed when its data cannot be read or unpacked;
// kTooLarge, before anything is read, when it would unpack to more than
// largest bytes.
int ReadMember(IArchiveSource& source, std::string_view member, std::vector<std::uint8_t>& content,
               std::size_t largest = SIZE_MAX);

}  // namespace archive
