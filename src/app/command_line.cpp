/*
 * Makes one argument ready for the player; a file system error leaves the name as PathOf gave it.
 * From /music/new, an existing ../a.mp3 becomes /music/a.mp3.
 */
#include "app/command_line.h"

#include <filesystem>
#include <system_error>

#include "kit/file/file_uri.h"

namespace command_line {

std::string FileName(const std::string& argument) {
  const std::string name = file_uri::PathOf(argument);
  const std::filesystem::path path(name);
  std::error_code error;
  if (name.empty() || path.is_absolute() || !std::filesystem::exists(path, error)) return name;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? name : absolute.lexically_normal().string();
}

}  // namespace command_line
