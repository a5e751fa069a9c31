// CFile: the base directory, whole-file reads and writes, the existence test.
#include "kit/file/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <stdexcept>

#include "kit/archive/archive_seam.h"
#include "kit/file/regular_file.h"

namespace {

// Built on first use, so a call made during static initialization already finds the executable's
// folder here.
std::string& BaseDirectory() {
  static std::string directory = CFile::ExecutableFolder();
  return directory;
}

bool ReadAll(int fd, std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = read(fd, data + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;  // an error, or the file shrank meanwhile
    done += static_cast<std::size_t>(got);
  }
  return true;
}

// 0, or the read result codes 2 to 6.
int ReadPlainFile(int fd, std::vector<std::uint8_t>& content, std::size_t largest) {
  // The descriptor is closed on every way out, so the caller must not close it again.
  struct stat info;
  if (fstat(fd, &info) != 0 || info.st_size < 0) {
    close(fd);
    return 2;
  }
  // The limit is inclusive: with largest 100, a file of 100 bytes is read and one of 101 gives 6
  // before any memory is taken.
  if (static_cast<std::uint64_t>(info.st_size) > largest) {
    close(fd);
    return 6;
  }
  try {
    content.resize(static_cast<std::size_t>(info.st_size));
  } catch (const std::bad_alloc&) {
    close(fd);
    return 3;
  } catch (const std::length_error&) {
    close(fd);
    return 3;
  }
  if (!ReadAll(fd, content.data(), content.size())) {
    close(fd);
    return 4;
  }
  return close(fd) == 0 ? 0 : 5;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    // A write may take only part of the data: if 4096 of 10000 bytes go out, the next turn offers
    // the remaining 5904 from offset 4096.
    const ssize_t put = write(fd, data + done, size - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace

std::string CFile::ExecutablePath() {
  char buffer[4096];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
  // readlink adds no terminator and cuts a long path silently, so a result that fills all 4096
  // bytes may be incomplete and counts as failure.
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) return "";
  return std::string(buffer, static_cast<std::size_t>(length));
}

std::string CFile::ExecutableFolder() {
  const std::string executable = ExecutablePath();
  if (executable.empty()) return "/";
  // The slash itself is kept: "/opt/app/run" gives "/opt/app/".
  return executable.substr(0, executable.rfind('/') + 1);
}

void CFile::SetBaseDirectory(const std::string& directory) {
  BaseDirectory() = directory;
  if (BaseDirectory().empty() || BaseDirectory().back() != '/') BaseDirectory() += '/';
}

const std::string& CFile::GetBaseDirectory() { return BaseDirectory(); }

int CFile::Read(const std::string& name) { return Read(name, SIZE_MAX); }

int CFile::Read(const std::string& name, std::size_t largest) {
  const std::string fullName = MakeFullName(name);
  std::vector<std::uint8_t> content;
  const int fd = OpenRegularFile(fullName);
  const int result = fd >= 0 ? ReadPlainFile(fd, content, largest) : ReadFromArchive(fullName, content, largest);
  if (result != 0) return result;
  // Runs before the zero byte is added, so it sees only the bytes of the file or archive entry.
  UnscrambleIfMarked(content);
  try {
    content.push_back(0);
  } catch (const std::bad_alloc&) {
    return 3;
  }
  // Only a complete read gets this far; each earlier return drops the local buffer and leaves
  // content_ as it was.
  content_.swap(content);
  return 0;
}

bool CFile::Exists(const std::string& name) { return GetPlainFileSize(name) >= 0; }

std::int64_t CFile::GetPlainFileSize(const std::string& name) {
  const int fd = OpenRegularFile(MakeFullName(name));
  if (fd < 0) return -1;
  struct stat info;
  // An empty file gives 0 and so still exists for Exists; only a failed open or fstat gives -1.
  const std::int64_t size = fstat(fd, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : -1;
  close(fd);
  return size;
}

int CFile::Write(const std::string& name, const void* data, std::size_t size) {
  const std::string fullName = MakeFullName(name);
  // O_TRUNC empties an existing file on opening, so after a result of 2 its old content is gone,
  // unlike with WriteAtomically.
  const int fd = open(fullName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return 1;
  if (!WriteAll(fd, static_cast<const std::uint8_t*>(data), size)) {
    close(fd);
    return 2;
  }
  return close(fd) == 0 ? 0 : 3;
}
