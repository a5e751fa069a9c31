// CFile::MakeFullName: how a name from a skin, playlist or settings file
// finds its file on a case-sensitive system without drive letters.
#include <dirent.h>
#include <sys/stat.h>

#include "kit/file/file.h"
#include "kit/file/path.h"

namespace {

bool PathExists(const std::string& name) {
  struct stat info;
  return lstat(name.c_str(), &info) == 0;
}

// '\' and '/' separate; a name that starts with a separator is rooted at
// '/', any other is relative to the base directory.
std::string JoinWithBase(const std::string& name) {
  std::string forward = path::ToForwardSlashes(name);
  if (!forward.empty() && forward[0] == '/') return forward;
  return CFile::GetBaseDirectory() + forward;
}

// The first entry of `folder` whose name equals `component` with ASCII
// letters folded; empty when none does or the folder cannot be read.
std::string FindIgnoringCase(const std::string& folder, const std::string& component) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return {};
  const std::string wanted = path::ToLowerAscii(component);
  std::string found;
  while (dirent* entry = readdir(dir)) {
    if (path::ToLowerAscii(entry->d_name) == wanted) {
      found = entry->d_name;
      break;
    }
  }
  closedir(dir);
  return found;
}

// Walks `full` component by component, each taken as written when it
// exists and otherwise matched without regard to case. `resolved` gets
// the components that matched followed by the rest as written.
bool ResolveIgnoringCase(const std::string& full, std::string& resolved) {
  resolved.assign(full.starts_with('/') ? 1 : 0, '/');
  bool matching = true;
  std::size_t start = 0;
  while (start <= full.size()) {
    std::size_t end = full.find('/', start);
    if (end == std::string::npos) end = full.size();
    std::string component = full.substr(start, end - start);
    start = end + 1;
    if (component.empty()) continue;
    if (matching && component != "." && component != ".." && !PathExists(resolved + component)) {
      std::string found = FindIgnoringCase(resolved, component);
      if (found.empty()) {
        matching = false;
      } else {
        component = found;
      }
    }
    if (!resolved.empty() && !resolved.ends_with('/')) resolved += '/';
    resolved += component;
  }
  return matching;
}

bool Resolve(const std::string& name, std::string& resolved) {
  const std::string full = JoinWithBase(name);
  if (PathExists(full)) {
    resolved = full;
    return true;
  }
  return ResolveIgnoringCase(full, resolved);
}

}  // namespace

std::string CFile::MakeFullName(const std::string& name) {
  std::string resolved;
  if (Resolve(name, resolved)) return resolved;
  // Names written on Windows in its Japanese code page.
  if (!path::IsValidUtf8(name)) {
    std::string converted;
    if (Resolve(path::Cp932ToUtf8(name), converted)) return converted;
  }
  return resolved;
}
