// JSON output helpers for bramble-skin: texts from skin files are shown as
// UTF-8 (decoded from CP932 when they are not UTF-8) and escaped.
#pragma once

#include <cstdio>
#include <string>

#include "kit/file/path.h"

inline std::string JsonString(const std::string& raw) {
  const std::string text = path::ToDisplayText(raw);
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}
