// The font of a classic skin's text.bmp: 5 x 6 glyphs in three rows of 31.
// The first row holds A to Z, '"' and '@'; the second 0 to 9 and
// punctuation; the third Å, Ö, Ä, '?' and '*'. Small letters are drawn as
// capitals; a character the font lacks is drawn as a blank cell.
#pragma once

#include "skin/classic/classic_sprites.h"

namespace classic {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 6;

// The cell of text.bmp that draws the Unicode character c.
Area TextGlyph(char32_t c);

}  // namespace classic
