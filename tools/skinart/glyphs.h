// Lettering of the skins: seven-segment digits for the time displays and
// a blocky 5 x 7 alphabet for titles, both as shapes.
#pragma once

#include <string>

#include "shapes.h"

// Glyph 0-9, 10 = colon, 11 = slash (the separator between the two
// times), in a cell at (x, y) of the given size. `lit` false gives the
// unlit "8" (or colon, slash) that a display shows faintly behind the digits.
Shape SegmentGlyph(int glyph, float x, float y, float width, float height, bool lit = true);

// Text in the 5 x 7 alphabet (the capitals our titles use; anything else
// is a blank), each dot `dot` pixels square, one dot between letters.
Shape BlockText(const std::string& text, float x, float y, float dot);
float BlockTextWidth(const std::string& text, float dot);
