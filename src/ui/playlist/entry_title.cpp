/*
 * Turns entries into display text and converts titles and lengths to and from the form list files
 * use. Unknown lengths stay negative in both directions.
 */
#include "ui/playlist/entry_title.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "kit/base/clock_text.h"
#include "kit/file/path.h"
#include "kit/location/location.h"

namespace entry_title {

std::string FromFileName(std::string_view path) {
  if (const std::string name(path); location::IsUrl(name)) return location::DisplayName(name);
  const std::string_view name = path::FileName(path);
  const std::string_view stem = path::StripExtension(name);
  return path::ToDisplayText(stem.empty() ? name : stem);  // ".hidden" keeps its dot
}

std::string FormatLength(long long ms) { return ms < 0 ? std::string() : ClockText(ms); }

std::string TitleOrFileName(const ListFileEntry& entry) {
  return entry.title.empty() ? FromFileName(entry.path) : entry.title;
}

std::string OneLine(std::string_view text) {
  std::string line(text);
  // Bytes from 0x80 up pass unchanged, so UTF-8 characters stay whole; the cast keeps them from
  // comparing as negative where char is signed.
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return line;
}

long long ListSeconds(const ListFileEntry& entry) {
  // Rounds to the nearest second: 1499 ms gives 1, 1500 gives 2. The LL suffix widens the sum so
  // that a length near INT_MAX cannot overflow.
  return entry.lengthMs < 0 ? -1 : (entry.lengthMs + 500LL) / 1000;
}

int ParseListSeconds(std::string_view seconds) {
  const std::string number(seconds);
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  // Refuses text without a leading number, and values whose milliseconds would not fit an int.
  // "215.4" passes and becomes 215400.
  if (end == number.c_str() || !std::isfinite(value) || value < 0 || value > INT_MAX / 1000) return -1;
  return static_cast<int>(std::lround(value * 1000));
}

}  // namespace entry_title
