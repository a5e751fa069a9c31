// CFile::WriteAtomically: the new content goes to a temporary file in the
// same folder, reaches the disk, and only then takes the old file's name,
// so a crash or a full disk leaves either the old file or the new one.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "kit/base/restrict_warning.h"
#include "kit/file/file.h"

namespace {

// A link is replaced through its target, so that the link stays.
std::string FollowLink(const std::string& fullName) {
  struct stat info;
  if (lstat(fullName.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return fullName;
  char target[PATH_MAX];
  return realpath(fullName.c_str(), target) ? std::string(target) : fullName;
}

int CreateTemporary(const std::string& target, std::string& temporary) {
  static std::atomic<unsigned> counter{0};
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const std::string name = target.substr(folder.size());
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder + "." + name + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t put = write(fd, data, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    data += put;
    size -= static_cast<std::size_t>(put);
  }
  return true;
}

void SyncFolderOf(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// A save killed between creating its temporary file and the rename leaves
// that file behind; the next save removes those whose process is gone.
void RemoveStaleTemporaries(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "./" : target.substr(0, slash + 1);
  BRAMBLE_RESTRICT_WARNING_OFF
  const std::string prefix = "." + target.substr(slash == std::string::npos ? 0 : slash + 1) + ".tmp-";
  BRAMBLE_RESTRICT_WARNING_ON
  DIR* listing = opendir(folder.c_str());
  if (!listing) return;
  while (const dirent* entry = readdir(listing)) {
    const std::string entryName = entry->d_name;
    if (entryName.compare(0, prefix.size(), prefix) != 0) continue;
    const long pid = std::strtol(entryName.c_str() + prefix.size(), nullptr, 10);
    if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) unlink((folder + entryName).c_str());
  }
  closedir(listing);
}

// Whether a file that exists may be replaced: the process may write it,
// and its permissions let someone write it (a file its owner made read-only
// stays so for root too).
bool MayBeWritten(const std::string& target, const struct stat& info) {
  return (info.st_mode & 0222) != 0 && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

int Replace(const std::string& target, const void* data, std::size_t size) {
  std::string temporary;
  const int fd = CreateTemporary(target, temporary);
  if (fd < 0) return 1;
  struct stat old;
  if (stat(target.c_str(), &old) == 0) fchmod(fd, old.st_mode & 07777);
  const bool written = WriteAll(fd, static_cast<const std::uint8_t*>(data), size) && fsync(fd) == 0;
  int error = errno;
  const bool closed = close(fd) == 0;
  if (!written || !closed) {
    if (written) error = errno;
    unlink(temporary.c_str());
    errno = error;  // why it failed, for the caller
    return written ? 3 : 2;
  }
  if (rename(temporary.c_str(), target.c_str()) != 0) {
    error = errno;
    unlink(temporary.c_str());
    errno = error;
    return 4;
  }
  SyncFolderOf(target);
  RemoveStaleTemporaries(target);
  return 0;
}

}  // namespace

int CFile::WriteAtomically(const std::string& name, const void* data, std::size_t size) {
  const std::string target = FollowLink(MakeFullName(name));
  struct stat info;
  if (stat(target.c_str(), &info) == 0 && !MayBeWritten(target, info)) return 5;
  return Replace(target, data, size);
}

int CFile::WriteAtomicallyWithoutLinks(const std::string& name, const void* data, std::size_t size) {
  const std::string target = MakeFullName(name);
  struct stat info;
  if (lstat(target.c_str(), &info) == 0 && (!S_ISREG(info.st_mode) || !MayBeWritten(target, info))) return 5;
  return Replace(target, data, size);
}
