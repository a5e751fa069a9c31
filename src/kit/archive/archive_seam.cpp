// The file layer's way into resource archives: a file missing on disk is
// looked up in "folder.dat" beside its folder. The archive is read piece
// by piece with plain file I/O (the file layer sits on top of this), and
// opened only when it is a regular file.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "formats/archive_reader.h"
#include "formats/scramble.h"
#include "kit/archive/archive_seam.h"
#include "kit/file/regular_file.h"

namespace {

class CFileArchiveSource : public IArchiveSource {
 public:
  explicit CFileArchiveSource(const std::string& name) : fd_(OpenRegularFile(name)) {
    struct stat info;
    if (fd_ >= 0 && fstat(fd_, &info) == 0) size_ = static_cast<std::uint64_t>(info.st_size);
  }
  ~CFileArchiveSource() override {
    if (fd_ >= 0) close(fd_);
  }
  CFileArchiveSource(const CFileArchiveSource&) = delete;
  CFileArchiveSource& operator=(const CFileArchiveSource&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  std::uint64_t GetSize() const override { return size_; }
  bool ReadAt(std::uint64_t offset, void* to, std::size_t size) override {
    if (offset > size_ || size > size_ - offset) return false;
    auto* bytes = static_cast<std::uint8_t*>(to);
    while (size > 0) {
      const ssize_t got = pread(fd_, bytes, size, static_cast<off_t>(offset));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;  // an error, or the file shrank meanwhile
      bytes += got;
      offset += static_cast<std::uint64_t>(got);
      size -= static_cast<std::size_t>(got);
    }
    return true;
  }

 private:
  int fd_;
  std::uint64_t size_ = 0;
};

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The archive as named, else a plain file in the same folder whose name
// differs only in case (skins made on systems that ignore case).
std::filesystem::path FindArchive(const std::string& name) {
  std::filesystem::path wanted(name);
  std::error_code error;
  if (std::filesystem::is_regular_file(wanted, error)) return wanted;
  const std::string lowerName = LowerAscii(wanted.filename().string());
  for (const auto& entry : std::filesystem::directory_iterator(wanted.parent_path(), error)) {
    if (LowerAscii(entry.path().filename().string()) == lowerName && entry.is_regular_file(error))
      return entry.path();
  }
  return {};
}

}  // namespace

int ReadFromArchive(const std::string& fullPath, std::vector<std::uint8_t>& content, std::size_t largest) {
  // Full names come from the file layer with '/' separators only; a '\'
  // left in them belongs to a name (a CP932 trail byte, say).
  const std::size_t separator = fullPath.rfind('/');
  if (separator == std::string::npos || separator == 0) return archive::kNotFound;
  const std::filesystem::path archiveName = FindArchive(fullPath.substr(0, separator) + ".dat");
  if (archiveName.empty()) return archive::kNotFound;
  CFileArchiveSource source(archiveName.string());
  if (!source.IsOpen()) return archive::kNotFound;
  return archive::ReadMember(source, fullPath.substr(separator + 1), content, largest);
}

void UnscrambleIfMarked(std::vector<std::uint8_t>& content) { scramble::UnscrambleIfMarked(content); }
