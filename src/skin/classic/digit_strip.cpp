/*
 * Copies ten 9-pixel digits into 10-pixel cells, leaving each cell's first column in the key
 * colour: digit 3 is read from x = 27 and written at x = 31.
 */
#include "skin/classic/digit_strip.h"

#include "skin/classic/classic_art.h"
#include "skin/classic/classic_sprites.h"

namespace classic {

CDIB32 MakeDigitStrip(const CDIB32& numbers) {
  CDIB32 strip;
  if (!Fits(numbers, {0, 0, 10 * kDigitWidth, kDigitHeight})) return strip;
  strip.CreateSurface(10 * kGlyphCellWidth, kDigitHeight);
  strip.Clear(kKeyColour);
  for (int k = 0; k < 10; ++k) {
    const RECT digit{k * kDigitWidth, 0, (k + 1) * kDigitWidth, kDigitHeight};
    strip.BltFast(numbers, k * kGlyphCellWidth + 1, 0, &digit);
  }
  return strip;
}

}  // namespace classic
