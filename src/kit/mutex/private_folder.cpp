/*
 * Takes the first of two candidate folders that passes a check of type, owner and mode.
 */
#include "kit/mutex/private_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace private_folder {

bool IsPrivate(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return false;
  // 077 covers the group and other bits: 0700 passes, 0750 leaves 050 and fails.
  return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 077) == 0;
}

std::string ForGuards() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/' && IsPrivate(runtime)) return runtime;
  const std::string fallback = "/tmp/bramble-" + std::to_string(getuid());
  mkdir(fallback.c_str(), 0700);  // fails harmlessly when it exists
  return IsPrivate(fallback) ? fallback : std::string();
}

}  // namespace private_folder
