/*
 * Judges from an ELF file's headers whether its tables and loaded segments lie inside the file.
 * FileFault opens the path and closes the descriptor, while DescriptorFault runs the checks and
 * returns the text of the first fault. Their order matters: the header must be complete and of the
 * right kind before its offsets and counts are used, and TableFault bounds the table that
 * SegmentFault then reads.
 */
#include "kit/module/module_file.h"

#include <elf.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "kit/file/regular_file.h"

namespace module {
namespace {

using Header = ElfW(Ehdr);
using Segment = ElfW(Phdr);
using Section = ElfW(Shdr);

constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kByteOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
// Stands for an end that overflows 64 bits; it exceeds every real file size, so the `end > size`
// tests refuse it.
constexpr std::uint64_t kBeyondAnyFile = std::numeric_limits<std::uint64_t>::max();

// A short read counts as a failure, so a file that shrinks after fstat is reported, not half read.
bool ReadAt(int fd, void* buffer, std::size_t size, std::uint64_t offset) {
  return pread(fd, buffer, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
}

// Where count entries of entrySize bytes from offset end.
std::uint64_t EndOf(std::uint64_t offset, std::uint64_t count, std::uint64_t entrySize) {
  // For example, 3 entries of 56 bytes from offset 64 end at 64 + 168 = 232.
  std::uint64_t bytes = 0, end = 0;
  if (__builtin_mul_overflow(count, entrySize, &bytes) || __builtin_add_overflow(offset, bytes, &end))
    return kBeyondAnyFile;
  return end;
}

std::string Truncated(const char* what, std::uint64_t end, std::uint64_t size) {
  const std::string at = end == kBeyondAnyFile ? "beyond any file" : "at byte " + std::to_string(end);
  return "is truncated: " + std::string(what) + " ends " + at + ", the file has " + std::to_string(size);
}

bool IsSharedObject(const Header& header) {
  // The entry size must equal sizeof(Segment) because SegmentFault reads the table straight into
  // an array of Segment.
  return header.e_ident[EI_CLASS] == kClass && header.e_ident[EI_DATA] == kByteOrder && header.e_type == ET_DYN &&
         header.e_phnum != 0 && header.e_phentsize == sizeof(Segment) &&
         (header.e_shnum == 0 || header.e_shentsize == sizeof(Section));
}

std::string TableFault(const Header& header, std::uint64_t size) {
  const std::uint64_t programEnd = EndOf(header.e_phoff, header.e_phnum, header.e_phentsize);
  if (programEnd > size) return Truncated("its program header table", programEnd, size);
  // Without sections the end is e_shoff itself, which still may not exceed the size.
  const std::uint64_t sectionEnd = EndOf(header.e_shoff, header.e_shnum, header.e_shentsize);
  if (sectionEnd > size) return Truncated("its section header table", sectionEnd, size);
  return "";
}

// The segments the dynamic loader maps: each must lie inside the file.
std::string SegmentFault(int fd, const Header& header, std::uint64_t size) {
  std::vector<Segment> segments(header.e_phnum);
  if (!ReadAt(fd, segments.data(), segments.size() * sizeof(Segment), header.e_phoff)) return "cannot be read";
  for (const Segment& segment : segments) {
    const std::uint64_t end = EndOf(segment.p_offset, 1, segment.p_filesz);
    if (segment.p_type == PT_LOAD && end > size) return Truncated("a loaded segment", end, size);
  }
  return "";
}

std::string DescriptorFault(int fd) {
  struct stat info;
  if (fstat(fd, &info) != 0) return "cannot be read";
  const auto size = static_cast<std::uint64_t>(info.st_size);
  Header header{};
  // A file shorter than the header is read as far as it goes: 10 bytes of text are reported as no
  // ELF file, 10 bytes that start with the ELF magic as truncated.
  const std::size_t head = static_cast<std::size_t>(std::min<std::uint64_t>(size, sizeof header));
  if (!ReadAt(fd, &header, head, 0)) return "cannot be read";
  if (head < SELFMAG || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return "is not an ELF file";
  if (head < sizeof header) return Truncated("its ELF header", sizeof header, size);
  if (!IsSharedObject(header)) return "is not a shared object of this machine's kind";
  std::string fault = TableFault(header, size);
  return fault.empty() ? SegmentFault(fd, header, size) : fault;
}

}  // namespace

std::string FileFault(const std::string& path) {
  const int fd = OpenRegularFile(path);
  if (fd < 0) return "is not a regular file this process may read";
  const std::string fault = DescriptorFault(fd);
  close(fd);
  return fault;
}

}  // namespace module
