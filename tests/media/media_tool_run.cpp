/*
 * Runs the tool through the shell with popen, keeps its standard output as one string per line,
 * and picks integers out of such lines by plain text search.
 */
#include "media_tool_run.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

namespace tool {

ToolRun RunTool(const std::string& arguments, const std::string& environment) {
  const char* build = std::getenv("BRAMBLE_BUILD_DIR");
  std::string command = environment + " '" + std::string(build ? build : ".") + "/bramble-media' " + arguments +
                        " 2>/dev/null";
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[1024];
  while (std::fgets(buffer, sizeof buffer, pipe)) {
    std::string line(buffer);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    run.lines.push_back(line);
  }
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

int Field(const std::string& line, const std::string& key) {
  size_t at = line.find("\"" + key + "\":");
  // Three characters surround the key, two quotes and a colon, so for pos the number starts 3 + 3
  // = 6 characters after the match.
  return at == std::string::npos ? -99999 : std::atoi(line.c_str() + at + key.size() + 3);
}

}  // namespace tool
