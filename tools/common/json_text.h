// JSON text for the tools' machine-readable output: a string quoted, with
// the quote, the backslash and control characters escaped. Bytes from 0x80
// up pass through, so UTF-8 stays as it is.
#pragma once

#include <cstdio>
#include <string>

inline std::string JsonQuoted(const std::string& text) {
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
