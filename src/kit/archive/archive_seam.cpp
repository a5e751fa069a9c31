// The file layer's way into resource archives: a file missing on disk is
// looked up in "folder.dat" beside its folder. The archive is read piece
// by piece with plain file I/O (the file layer sits on top of this).
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "formats/archive_reader.h"
#include "formats/scramble.h"
#include "kit/archive/archive_seam.h"

namespace {

class CFileArchiveSource : public IArchiveSource {
 public:
  explicit CFileArchiveSource(const std::filesystem::path& name) : stream_(name, std::ios::binary) {
    std::error_code error;
    size_ = std::filesystem::file_size(name, error);
    if (error) size_ = 0;
  }
  bool IsOpen() const { return stream_.is_open(); }
  std::uint64_t GetSize() const override { return size_; }
  bool ReadAt(std::uint64_t offset, void* to, std::size_t size) override {
    if (offset > size_ || size > size_ - offset) return false;
    stream_.clear();
    stream_.seekg(static_cast<std::streamoff>(offset));
    stream_.read(static_cast<char*>(to), static_cast<std::streamsize>(size));
    return stream_.gcount() == static_cast<std::streamsize>(size);
  }

 private:
  std::ifstream stream_;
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

int ReadFromArchive(const std::string& fullPath, std::vector<std::uint8_t>& content) {
  // Full names come from the file layer with '/' separators only; a '\'
  // left in them belongs to a name (a CP932 trail byte, say).
  const std::size_t separator = fullPath.rfind('/');
  if (separator == std::string::npos || separator == 0) return archive::kNotFound;
  const std::filesystem::path archiveName = FindArchive(fullPath.substr(0, separator) + ".dat");
  if (archiveName.empty()) return archive::kNotFound;
  CFileArchiveSource source(archiveName);
  if (!source.IsOpen()) return archive::kNotFound;
  return archive::ReadMember(source, fullPath.substr(separator + 1), content);
}

void UnscrambleIfMarked(std::vector<std::uint8_t>& content) { scramble::UnscrambleIfMarked(content); }
