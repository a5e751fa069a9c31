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
  Read ReadMember(const std::string& name, std::vector<std::uint8_t>& bytes, std::size_t maxSize) const override;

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

// Why libzip could not read a member. A local header that is not where
// the directory says (or past the file's end) comes as an invalid
// argument, a failed seek or read, or an inconsistent archive.
CZipArchive::Read WhyNotRead(zip_error_t* error) {
  switch (zip_error_code_zip(error)) {
    case ZIP_ER_INVAL:
    case ZIP_ER_SEEK:
    case ZIP_ER_READ:
    case ZIP_ER_INCONS:
    case ZIP_ER_EOF:
      return CZipArchive::Read::kNotWhereSaid;
    default:
      return CZipArchive::Read::kCannotUnpack;
  }
}

CZipArchive::Read CLibzipArchive::ReadMember(const std::string& name, std::vector<std::uint8_t>& bytes,
                                             std::size_t maxSize) const {
  bytes.clear();
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(archive_, name.c_str(), ZIP_FL_ENC_GUESS, &stat) != 0) return Read::kNoMember;
  if (!(stat.valid & ZIP_STAT_SIZE)) return Read::kCannotUnpack;
  if (stat.size > maxSize) return Read::kTooLarge;
  zip_file_t* file = zip_fopen(archive_, name.c_str(), ZIP_FL_ENC_GUESS);
  if (file == nullptr) return WhyNotRead(zip_get_error(archive_));
  bytes.resize(static_cast<std::size_t>(stat.size));
  // The stored size is only a claim: read one byte more to catch a member
  // that unpacks to more than it says.
  std::uint8_t extra = 0;
  const zip_int64_t got = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
  const zip_int64_t more = got < 0 ? -1 : zip_fread(file, &extra, 1);
  const Read read = got == static_cast<zip_int64_t>(bytes.size()) && more == 0 ? Read::kDone
                    : got < 0 || more < 0                                       ? WhyNotRead(zip_file_get_error(file))
                                                                                : Read::kWrongSize;
  zip_fclose(file);
  if (read != Read::kDone) bytes.clear();
  return read;
}

}  // namespace

// The module's entry point behind OpenZipArchive.
BRAMBLE_MODULE_ENTRY CZipArchive* bramble_open_zip_archive(const char* path, std::size_t largest, ZipOpen* why) {
  // Only a regular file: a FIFO or device would block or never end.
  const int fd = OpenRegularFile(path);
  *why = ZipOpen::kNoRegularFile;
  if (fd < 0) return nullptr;
  struct stat info;
  int error = 0;
  zip_t* archive = nullptr;
  if (fstat(fd, &info) == 0 && static_cast<std::uint64_t>(info.st_size) <= largest) {
    *why = ZipOpen::kNoZip;
    archive = zip_fdopen(fd, 0, &error);  // takes the descriptor when it opens
  } else {
    *why = ZipOpen::kTooLarge;
  }
  if (archive == nullptr) {
    close(fd);
    return nullptr;
  }
  return new CLibzipArchive(archive);
}
