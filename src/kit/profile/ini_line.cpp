// One line of a profile file (see ini_line.h).
#include "kit/profile/ini_line.h"

#include "kit/file/path.h"

namespace {

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

// The returned views point into the caller's line, so they last only as long as its text.
IniLine ParseIniLine(std::string_view line) {
  // A byte-order mark left by an editor must not hide the first section.
  if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  const std::string_view text = Trim(line);
  IniLine parsed;
  if (text.starts_with('[')) {
    const std::size_t close = text.find(']');
    // Without a closing bracket the line stays kOther. Text after the first ']' is ignored, so "[
    // a ] x" names section "a".
    if (close != std::string_view::npos) {
      parsed.kind = IniLine::kSection;
      parsed.name = Trim(text.substr(1, close - 1));
    }
    return parsed;
  }
  // The first '=' splits the line, so a value may hold more of them: "a = b=c" gives name "a" and
  // value "b=c".
  const std::size_t equals = text.find('=');
  if (text.starts_with(';') || equals == std::string_view::npos) return parsed;
  parsed.kind = IniLine::kKey;
  parsed.name = Trim(text.substr(0, equals));
  parsed.value = Trim(text.substr(equals + 1));
  return parsed;
}

bool SameIniName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && path::ToLowerAscii(a) == path::ToLowerAscii(b);
}
