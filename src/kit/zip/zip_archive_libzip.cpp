// CZipArchive over libzip.
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include "kit/file/regular_file.h"
#include "kit/zip/zip_archive.h"

struct CZipArchive::Handle {
  zip_t* archive = nullptr;
  ~Handle() {
    if (archive != nullptr) zip_discard(archive);
  }
};

CZipArchive::CZipArchive() = default;
CZipArchive::~CZipArchive() = default;

bool CZipArchive::Open(const std::string& path, std::size_t largest) {
  handle_.reset();
  // Only a regular file: a FIFO or device would block or never end.
  const int fd = OpenRegularFile(path);
  if (fd < 0) return false;
  struct stat info;
  int error = 0;
  zip_t* archive = nullptr;
  if (fstat(fd, &info) == 0 && static_cast<std::uint64_t>(info.st_size) <= largest)
    archive = zip_fdopen(fd, 0, &error);  // takes the descriptor when it opens
  if (archive == nullptr) {
    close(fd);
    return false;
  }
  handle_ = std::make_unique<Handle>();
  handle_->archive = archive;
  return true;
}

std::vector<std::string> CZipArchive::MemberNames() const {
  std::vector<std::string> names;
  if (!handle_) return names;
  const zip_int64_t count = zip_get_num_entries(handle_->archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(handle_->archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (name == nullptr || *name == '\0') continue;
    const std::string member(name);
    if (member.back() != '/') names.push_back(member);
  }
  return names;
}

bool CZipArchive::ReadMember(const std::string& name, std::vector<std::uint8_t>& bytes, std::size_t maxSize) const {
  bytes.clear();
  if (!handle_) return false;
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(handle_->archive, name.c_str(), ZIP_FL_ENC_GUESS, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
      stat.size > maxSize)
    return false;
  zip_file_t* file = zip_fopen(handle_->archive, name.c_str(), ZIP_FL_ENC_GUESS);
  if (file == nullptr) return false;
  bytes.resize(static_cast<std::size_t>(stat.size));
  // The stored size is only a claim: read one byte more to catch a member
  // that unpacks to more than it says.
  std::uint8_t extra = 0;
  const zip_int64_t got = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
  const zip_int64_t more = zip_fread(file, &extra, 1);
  zip_fclose(file);
  if (got != static_cast<zip_int64_t>(bytes.size()) || more != 0) {
    bytes.clear();
    return false;
  }
  return true;
}
