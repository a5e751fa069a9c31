/*
 * Finds a per-user folder from the environment; an empty variable fails the '/' test and counts as
 * unset.
 */
#include "kit/file/user_folders.h"

#include <cstdlib>

std::string UserBaseFolder(const char* variable, const char* underHome) {
  const char* value = std::getenv(variable);
  if (value && value[0] == '/') return value;
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/" + underHome;
  return {};
}
