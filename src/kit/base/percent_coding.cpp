/*
 * Writes bytes as percent escapes and reads them back. Encode handles a whole text, while EscapeAt
 * decodes one escape and leaves stepping through the text to its caller.
 */
#include "kit/base/percent_coding.h"

namespace percent_coding {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string Encode(std::string_view text, bool (*keep)(char)) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    if (keep(c)) {
      out += c;
      continue;
    }
    // Where char is signed, a byte such as 0xE9 would be negative and index outside kHex;
    // unsigned, it gives 14 and 9, so "%E9".
    const auto byte = static_cast<unsigned char>(c);
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
  return out;
}

int EscapeAt(std::string_view text, std::size_t at) {
  // Both digits must lie inside the text: "%4" alone gives -1.
  if (at + 2 >= text.size() || text[at] != '%') return -1;
  const int high = HexValue(text[at + 1]);
  const int low = HexValue(text[at + 2]);
  return high < 0 || low < 0 ? -1 : high * 16 + low;
}

}  // namespace percent_coding
