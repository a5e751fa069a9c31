// Lettering of the skins: seven-segment digits for the time displays and
// a blocky 5 x 7 alphabet for titles, both as shapes, and that alphabet as
// the glyph font picture of a title display.
#pragma once

#include <string>

#include "canvas.h"
#include "shapes.h"

// Glyph 0-9, 10 = colon, 11 = slash (the separator between the two
// times), in a cell at (x, y) of the given size. `lit` false gives the
// unlit "8" (or colon, slash) that a display shows faintly behind the digits.
Shape SegmentGlyph(int glyph, float x, float y, float width, float height, bool lit = true);

// Text in the 5 x 7 alphabet (the capitals our titles use; anything else
// is a blank), each dot `dot` pixels square, one dot between letters.
Shape BlockText(const std::string& text, float x, float y, float dot);
float BlockTextWidth(const std::string& text, float dot);

// The 35 dots of a character of the 5 x 7 alphabet, row by row ('#' lit,
// '.' dark); null for one it lacks.
const char* DotsOf(char32_t c);

// The font picture that a player's title display reads: three rows of 31
// cells, each `cellWidth` x `cellHeight` with the dots in its top-left
// corner, in the order A to Z, '"', '@' / 0 to 9 and punctuation / Å, Ö,
// Ä, '?', '*'. Every pixel is opaque: lit dots in `ink`, the rest `panel`.
Canvas TextFont(int cellWidth, int cellHeight, Colour ink, Colour panel);
