// Runs bramble-media as a user does and reads its JSON lines.
#pragma once

#include <string>
#include <vector>

namespace tool {

struct ToolRun {
  std::vector<std::string> lines;
  int status = -1;
};

// bramble-media with the arguments (already quoted for the shell), after
// the environment assignments given ("NAME=value ...").
ToolRun RunTool(const std::string& arguments, const std::string& environment = "");
std::string Quoted(const std::string& path);
// The integer after "key": in a JSON line; -99999 when it has none.
int Field(const std::string& line, const std::string& key);

}  // namespace tool
