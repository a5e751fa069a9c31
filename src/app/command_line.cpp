#include "app/command_line.h"

#include <filesystem>
#include <system_error>

namespace command_line {

std::string Join(const std::vector<std::string>& fileNames) {
  std::string joined;
  for (const std::string& name : fileNames) {
    if (name.empty()) continue;
    if (!joined.empty()) joined += ' ';
    if (name.find_first_of(" \t\r\n") != std::string::npos) joined += '"' + name + '"';
    else joined += name;
  }
  return joined;
}

std::string Absolute(const std::string& fileName) {
  const std::filesystem::path path(fileName);
  std::error_code error;
  if (fileName.empty() || path.is_absolute() || !std::filesystem::exists(path, error)) return fileName;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? fileName : absolute.lexically_normal().string();
}

}  // namespace command_line
