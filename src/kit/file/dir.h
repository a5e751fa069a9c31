// CDir: the entries of a folder in the order the system lists them,
// files and folders alike; the folder name resolves as CFile's names do;
// "." and ".." excepted. Plain folders only; archives are not consulted.
#pragma once

#include <string>
#include <vector>

class CDir {
 public:
  // 0 = listed (names only, no folder part); -1 = the folder cannot be read.
  static int List(const std::string& folder, std::vector<std::string>& names);
};
