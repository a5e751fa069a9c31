// The command line as the player reads it: the file names joined by
// blanks, a name in double quotes when it holds a blank, a tab or a line
// break. A relative name that exists from the current folder is made
// absolute first (the program resolves relative names against its own
// folder, which is not what a shell user means).
#pragma once

#include <string>
#include <vector>

namespace command_line {

std::string Join(const std::vector<std::string>& fileNames);
std::string Absolute(const std::string& fileName);

}  // namespace command_line
