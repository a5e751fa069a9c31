#include "skin/classic/text_font.h"

#include <string_view>

namespace classic {

namespace {

// The punctuation of the second row from its eleventh cell on.
constexpr std::u32string_view kSecondRow = U"….:()-'!_+\\/[]^&%,=$#";
constexpr std::u32string_view kThirdRow = U"ÅÖÄ?*";
constexpr int kBlankColumn = 30;  // of the first row

Area Cell(int column, int row) { return {column * kGlyphWidth, row * kGlyphHeight, kGlyphWidth, kGlyphHeight}; }

}  // namespace

Area TextGlyph(char32_t c) {
  if (c >= U'a' && c <= U'z') c -= U'a' - U'A';
  if (c == U'å' || c == U'ö' || c == U'ä') c -= U'a' - U'A';  // Latin-1 capitals lie 32 below
  if (c >= U'A' && c <= U'Z') return Cell(static_cast<int>(c - U'A'), 0);
  if (c == U'"') return Cell(26, 0);
  if (c == U'@') return Cell(27, 0);
  if (c >= U'0' && c <= U'9') return Cell(static_cast<int>(c - U'0'), 1);
  if (const std::size_t at = kSecondRow.find(c); at != std::u32string_view::npos) return Cell(10 + static_cast<int>(at), 1);
  if (const std::size_t at = kThirdRow.find(c); at != std::u32string_view::npos) return Cell(static_cast<int>(at), 2);
  return Cell(kBlankColumn, 0);
}

}  // namespace classic
