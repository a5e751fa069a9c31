/*
 * Picks one section out of a text in a single pass over its lines, with a flag that each header
 * line sets or clears.
 */
#include "skin/classic/classic_ini.h"

#include <sstream>

#include "kit/file/path.h"

namespace {

std::string Trimmed(const std::string& text) {
  const std::size_t start = text.find_first_not_of(" \t\r");
  if (start == std::string::npos) return {};
  return text.substr(start, text.find_last_not_of(" \t\r") - start + 1);
}

}  // namespace

std::map<std::string, std::string> ReadIniSection(const std::string& text, std::string_view section) {
  std::string header = path::ToLowerAscii(section);
  header.insert(header.begin(), '[');
  header.push_back(']');
  std::map<std::string, std::string> values;
  std::istringstream lines(text);
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    line = Trimmed(line);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      // Only the flag changes here, so a section that appears twice is gathered into one map.
      inside = path::ToLowerAscii(line) == header;
      continue;
    }
    // The first '=' splits the line: "a = b=c" gives the key "a" and the value "b=c".
    const std::size_t equals = line.find('=');
    if (inside && equals != std::string::npos)
      values[path::ToLowerAscii(Trimmed(line.substr(0, equals)))] = Trimmed(line.substr(equals + 1));
  }
  return values;
}
