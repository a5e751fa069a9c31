/*
 * Opens the path with O_NONBLOCK, so a pipe without a writer cannot hang it, then tests the
 * descriptor's type.
 */
#include "kit/mediafile/readable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool IsReadableRegularFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  ::close(fd);
  return regular;
}
