#include "media/media_extension.h"

#include <cctype>
#include <string_view>

namespace {
bool IsValidUtf8(std::string_view t) {
  for (size_t i = 0; i < t.size();) {
    unsigned char c = t[i];
    size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || i + n > t.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(t[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

bool IsLeadByte(unsigned char c) { return (c >= 0x80 && c <= 0xA0) || c >= 0xE0; }

// Start of the file-name part: after the last separator that is a
// character of its own (never the trail byte of a CP932 character).
size_t FileNameStart(std::string_view p) {
  bool utf8 = IsValidUtf8(p);
  size_t start = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    unsigned char c = p[i];
    if (!utf8 && IsLeadByte(c)) {
      ++i;
      continue;
    }
    if (c == '\\' || c == '/') start = i + 1;
  }
  return start;
}
}  // namespace

std::string MediaExtension(const std::string& path) {
  std::string_view name = std::string_view(path).substr(FileNameStart(path));
  size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string ext(name.substr(dot + 1));
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}
