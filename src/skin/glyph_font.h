// The text font of a player: one picture of glyphs in three rows of 31, as
// classic skins' text.bmp lays them out. The first row holds A to Z, '"'
// and '@'; the second 0 to 9 and punctuation; the third Å, Ö, Ä, '?' and
// '*'. Small letters are drawn as capitals; a character the font lacks is
// drawn as a blank cell.
#pragma once

#include <string>
#include <string_view>

#include "kit/base/rect.h"

inline constexpr int kFontColumns = 31;
inline constexpr int kFontRows = 3;

// The cell of the Unicode character c in a font of glyphs of the given
// size, from the font's top-left corner.
RECT GlyphCell(char32_t c, int glyphWidth, int glyphHeight);

// UTF-8 text as characters; a byte that starts no character becomes '?'.
std::u32string DecodeUtf8(std::string_view text);
