// The kit's error log of a test program, redirected into a file of the
// program's own. The log opens its target at the first message, so a test
// calls LogFile() while its globals are made.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline const std::filesystem::path& LogFile() {
  static const std::filesystem::path file = [] {
    const auto path = std::filesystem::temp_directory_path() / ("bramble-test-log-" + std::to_string(getpid()));
    std::filesystem::remove(path);
    setenv("BRAMBLE_LOG", path.c_str(), 1);
    return path;
  }();
  return file;
}

inline std::string LogText() {
  std::ifstream in(LogFile());
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
