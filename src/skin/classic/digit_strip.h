// The time digits of a classic skin as a strip a Bramble clock draws: 0 to
// 9 from numbers.bmp (or nums_ex.bmp), each cell one key-coloured column
// followed by the 9 x 13 digit, so the digits are drawn whole and the
// cells stand 10 pixels apart.
#pragma once

#include "kit/surface/dib32.h"

namespace classic {

inline constexpr int kGlyphCellWidth = 10;

// Empty when the picture is too small for the ten digits.
CDIB32 MakeDigitStrip(const CDIB32& numbers);

}  // namespace classic
