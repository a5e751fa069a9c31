// CDir: a folder's entries in the order the system lists them.
#include "kit/file/dir.h"

#include <dirent.h>

#include "kit/file/file.h"

int CDir::List(const std::string& folder, std::vector<std::string>& names) {
  names.clear();
  DIR* dir = opendir(CFile::MakeFullName(folder).c_str());
  if (!dir) return -1;
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  return 0;
}
