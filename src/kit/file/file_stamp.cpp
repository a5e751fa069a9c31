/*
 * Turns one stat call into a stamp whose fields can be compared with those of an earlier stamp of
 * the same path.
 */
#include "kit/file/file_stamp.h"

#include <sys/stat.h>

namespace {

std::int64_t Nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

}  // namespace

FileStamp FileStamp::Of(const std::string& fullName) {
  struct stat info;
  // Any failure of stat gives the empty stamp, an unsearchable parent folder as much as a missing
  // entry.
  if (stat(fullName.c_str(), &info) != 0) return {};
  return {.exists = true,
          .device = static_cast<std::uint64_t>(info.st_dev),
          .inode = static_cast<std::uint64_t>(info.st_ino),
          .mode = static_cast<std::uint32_t>(info.st_mode),
          .size = static_cast<std::int64_t>(info.st_size),
          .modified = Nanoseconds(info.st_mtim),
          .changed = Nanoseconds(info.st_ctim)};
}

bool FileStamp::IsFolder() const { return exists && S_ISDIR(mode); }
