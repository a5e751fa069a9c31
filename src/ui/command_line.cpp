/*
 * Scans the line once from left to right; each step takes one separator, one quoted name or one
 * bare name.
 */
#include "ui/command_line.h"

namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
  std::vector<std::string> names;
  std::size_t i = 0;
  const std::size_t n = commandLine.size();
  while (i < n) {
    if (IsSeparator(commandLine[i])) {
      ++i;
      continue;
    }
    std::size_t end;
    // A quote counts only at the start of a name: a"b c" gives a"b and c".
    if (commandLine[i] == '"') {
      const std::size_t start = i + 1;
      end = commandLine.find('"', start);
      if (end == std::string_view::npos) end = n;
      names.emplace_back(commandLine.substr(start, end - start));
      // Without a closing quote this is n + 1, which still ends the loop.
      i = end + 1;
      continue;
    }
    end = i;
    while (end < n && !IsSeparator(commandLine[end])) ++end;
    names.emplace_back(commandLine.substr(i, end - i));
    i = end;
  }
  return names;
}
