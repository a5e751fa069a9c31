/*
 * Turns text into picture cells in two independent steps: DecodeUtf8 yields code points, and
 * GlyphCell maps one of them to a column and row, then scales these by the glyph size. Neither
 * step fails: malformed bytes become '?' and unknown characters the blank cell.
 */
#include "skin/glyph_font.h"

namespace {

// The punctuation of the second row from its eleventh cell on.
constexpr std::u32string_view kSecondRow = U"….:()-'!_+\\/[]^&%,=$#";
constexpr std::u32string_view kThirdRow = U"ÅÖÄ?*";
constexpr int kBlankColumn = 30;  // of the first row

struct Cell {
  int column, row;
};

Cell CellOf(char32_t c) {
  if (c >= U'a' && c <= U'z') c -= U'a' - U'A';
  if (c == U'å' || c == U'ö' || c == U'ä') c -= U'a' - U'A';  // Latin-1 capitals lie 32 below
  if (c >= U'A' && c <= U'Z') return {static_cast<int>(c - U'A'), 0};
  if (c == U'"') return {26, 0};
  if (c == U'@') return {27, 0};
  if (c >= U'0' && c <= U'9') return {static_cast<int>(c - U'0'), 1};
  // Searched after the letters and digits; a space is in neither string and so ends up at the
  // blank cell.
  if (const std::size_t at = kSecondRow.find(c); at != std::u32string_view::npos) return {10 + static_cast<int>(at), 1};
  if (const std::size_t at = kThirdRow.find(c); at != std::u32string_view::npos) return {static_cast<int>(at), 2};
  return {kBlankColumn, 0};
}

}  // namespace

RECT GlyphCell(char32_t c, int glyphWidth, int glyphHeight) {
  const Cell cell = CellOf(c);
  const int x = cell.column * glyphWidth, y = cell.row * glyphHeight;
  return {x, y, x + glyphWidth, y + glyphHeight};
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 0;
    // The shift leaves just the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. E2 80 A6 thus builds up 2, 0x80, 0x2026, which is '…'.
    char32_t c = length == 1 ? byte : length == 0 ? 0 : byte & (0x7F >> length);
    bool valid = length > 0 && i + length <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      c = c << 6 | (next & 0x3F);
    }
    out.push_back(valid ? c : U'?');
    // After a bad sequence only one byte is skipped, so a valid character right behind it is still
    // decoded.
    i += valid ? length : 1;
  }
  return out;
}
