/*
 * Turns one argument into the text the player is given, returning early for each form that needs
 * no path work.
 */
#include "app/command_line.h"

#include <filesystem>
#include <system_error>

#include "kit/location/location.h"

namespace command_line {

std::string FileName(const std::string& argument) {
  const location::Location location = location::Parse(argument);
  if (location.isUrl) return location.text;
  if (!location.Accepted()) return argument;  // the player says why it takes none
  const std::string& name = location.text;
  const std::filesystem::path path(name);
  std::error_code error;
  if (name.empty() || path.is_absolute() || !std::filesystem::exists(path, error)) return name;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // Only the text is tidied, without following links: /home/u/../a.mp3 becomes /home/a.mp3.
  return error ? name : absolute.lexically_normal().string();
}

}  // namespace command_line
