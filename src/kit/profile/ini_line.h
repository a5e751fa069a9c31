// How one line of a profile file reads: a section header, a key with its
// value, or anything else (comments, blank lines, text without '=').
#pragma once

#include <string_view>

struct IniLine {
  enum Kind { kOther, kSection, kKey };
  Kind kind = kOther;
  std::string_view name;   // section or key name, blanks trimmed
  std::string_view value;  // a key's value, blanks trimmed
};

IniLine ParseIniLine(std::string_view line);
bool SameIniName(std::string_view a, std::string_view b);  // ASCII case folded
