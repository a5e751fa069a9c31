/*
 * Builds the glyph strip from a skin's digit picture. MakeDigitStrip copies the ten digits into
 * wider cells on the key colour, then draws colon and slash in the two colours that DigitColours
 * finds by counting pixels.
 */
#include "skin/classic/digit_strip.h"

#include <algorithm>
#include <map>

#include "skin/classic/classic_art.h"
#include "skin/classic/classic_sprites.h"

namespace classic {

namespace {

struct Colours {
  std::uint32_t paper;
  std::uint32_t ink;
};

// The digits' background is their commonest colour, their ink the next.
Colours DigitColours(const CDIB32& numbers) {
  std::map<std::uint32_t, int> counts;
  // Counts the ten digits' area alone, so anything a wider picture holds to their right has no
  // say.
  for (int y = 0; y < kDigitHeight; ++y)
    for (int x = 0; x < 10 * kDigitWidth; ++x) ++counts[numbers.GetPixel(x, y)];
  std::vector<std::pair<int, std::uint32_t>> ranked;
  for (const auto& [colour, count] : counts) ranked.push_back({count, colour});
  // Sorting through reverse iterators puts the highest count first; on equal counts the larger
  // colour value leads.
  std::sort(ranked.rbegin(), ranked.rend());
  const std::uint32_t paper = ranked[0].second;
  // A picture of a single colour has no second entry, so the ink is its inverse: 0x000000 gives
  // 0xFFFFFF.
  return {paper, ranked.size() > 1 ? ranked[1].second : (paper ^ 0xFFFFFFu)};
}

void DrawColon(CDIB32& strip, int left, std::uint32_t ink) {
  for (int y : {3, 4, 8, 9})
    for (int x : {3, 4}) strip.SetPixel(left + x, y, ink);
}

void DrawSlash(CDIB32& strip, int left, std::uint32_t ink) {
  // One pixel a row, leaning right at the top: row 1 lands on column 7, row 6 on column 4, row 11
  // on column 1.
  for (int y = 1; y < kDigitHeight - 1; ++y) strip.SetPixel(left + 7 - (y - 1) * 6 / (kDigitHeight - 3), y, ink);
}

}  // namespace

CDIB32 MakeDigitStrip(const CDIB32& numbers) {
  CDIB32 strip;
  if (!Fits(numbers, {0, 0, 10 * kDigitWidth, kDigitHeight})) return strip;
  strip.CreateSurface(12 * kGlyphCellWidth, kDigitHeight);
  strip.Clear(kKeyColour);
  for (int k = 0; k < 10; ++k) {
    const RECT digit{k * kDigitWidth, 0, (k + 1) * kDigitWidth, kDigitHeight};
    // Digit 3 moves from column 27 to column 31, leaving column 30 in the key colour.
    strip.BltFast(numbers, k * kGlyphCellWidth + 1, 0, &digit);
  }
  const Colours colours = DigitColours(numbers);
  for (int k : {10, 11}) {
    const int left = k * kGlyphCellWidth + 1;
    strip.FillRect({left, 0, left + kDigitWidth, kDigitHeight}, colours.paper);
    if (k == 10)
      DrawColon(strip, left, colours.ink);
    else
      DrawSlash(strip, left, colours.ink);
  }
  return strip;
}

}  // namespace classic
