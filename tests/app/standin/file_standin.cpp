// The file layer's base directory, for building the shell before the file
// layer exists. Used only when no file library is part of the build.

#include "kit/file/file.h"

namespace {
std::string& Base() {
  static std::string base = "./";
  return base;
}
}  // namespace

void CFile::SetBaseDirectory(const std::string& directory) {
  Base() = directory.empty() || directory.back() == '/' ? directory : directory + "/";
}

const std::string& CFile::GetBaseDirectory() { return Base(); }
