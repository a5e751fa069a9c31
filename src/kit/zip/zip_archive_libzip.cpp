// CZipArchive over libzip: the module "zip".
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include "kit/file/regular_file.h"
#include "kit/module/module.h"
#include "kit/zip/zip_archive.h"

namespace {

class CLibzipArchive : public CZipArchive {
 public:
  explicit CLibzipArchive(zip_t* archive) : archive_(archive) {}
  ~CLibzipArchive() override { zip_discard(archive_); }
  CLibzipArchive(const CLibzipArchive&) = delete;
  CLibzipArchive& operator=(const CLibzipArchive&) = delete;

  std::vector<std::string> MemberNames() const override;
  bool ReadMember(const std::string& name, std::vector<std::uint8_t>& bytes, std::size_t maxSize) const override;

 private:
  zip_t* archive_;
};

std::vector<std::string> CLibzipArchive::MemberNames() const {
  std::vector<std::string> names;
  const zip_int64_t count = zip_get_num_entries(archive_, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (name == nullptr || *name == '\0') continue;
    const std::string member(name);
    if (member.back() != '/') names.push_back(member);
  }
  return names;
}

bool CLibzipArchive::ReadMember(const std::string& name, std::vector<std::uint8_t>& bytes, std::size_t maxSize) const {
  bytes.clear();
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(archive_, name.c_str(), ZIP_FL_ENC_GUESS, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
      stat.size > maxSize)
    return false;
  zip_file_t* file = zip_fopen(archive_, name.c_str(), ZIP_FL_ENC_GUESS);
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

}  // namespace

// The module's entry point behind OpenZipArchive.
BRAMBLE_MODULE_ENTRY CZipArchive* bramble_open_zip_archive(const char* path, std::size_t largest) {
  // Only a regular file: a FIFO or device would block or never end.
  const int fd = OpenRegularFile(path);
  if (fd < 0) return nullptr;
  struct stat info;
  int error = 0;
  zip_t* archive = nullptr;
  if (fstat(fd, &info) == 0 && static_cast<std::uint64_t>(info.st_size) <= largest)
    archive = zip_fdopen(fd, 0, &error);  // takes the descriptor when it opens
  if (archive == nullptr) {
    close(fd);
    return nullptr;
  }
  return new CLibzipArchive(archive);
}
