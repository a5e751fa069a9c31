// The keyboard focus ring: every other pixel of the rectangle's border
// inverted, nothing else touched, clipped to the surface.
#include <gtest/gtest.h>

#include <string>

#include "kit/surface/dib32.h"

namespace {

constexpr std::uint32_t kColour = 0xFF204080u;
// Inverting touches colour only: 0x20, 0x40 and 0x80 become 0xDF, 0xBF and 0x7F, while alpha stays
// 0xFF. A changed alpha would show up as '?' in the picture.
constexpr std::uint32_t kInverted = 0xFFDFBF7Fu;

// One character per pixel: '#' inverted, '.' untouched.
std::string Picture(const RECT& ring, int width = 7, int height = 5) {
  CDIB32 surface;
  surface.CreateSurface(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) surface.GetPtr()[y * width + x] = kColour;
  surface.DrawFocusRect(ring);
  std::string picture;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = surface.GetPtr()[y * width + x];
      picture += pixel == kInverted ? '#' : pixel == kColour ? '.' : '?';
    }
    picture += '\n';
  }
  return picture;
}

TEST(FocusRectTest, DotsTheBorderOnly) {
  // Right and bottom are exclusive, so the border runs over columns 1 to 5 and rows 1 to 4. The
  // inverted pixels are those where x + y is even, such as (1,1) and (2,4).
  EXPECT_EQ(Picture({1, 1, 6, 5}),
            ".......\n"
            ".#.#.#.\n"
            ".......\n"
            ".#...#.\n"
            "..#.#..\n");
}

TEST(FocusRectTest, DrawsOnlyTheEdgesInsideTheSurface) {
  EXPECT_EQ(Picture({-2, -2, 3, 3}),
            "..#....\n"
            ".......\n"
            "#.#....\n"
            ".......\n"
            ".......\n");
  const std::string untouched = ".......\n.......\n.......\n.......\n.......\n";
  // One ring lies right of the 7 pixel wide surface, one has no width and one is empty.
  for (const RECT& ring : {RECT{8, 0, 12, 4}, RECT{3, 3, 3, 5}, RECT{0, 0, 0, 0}})
    EXPECT_EQ(Picture(ring), untouched);
}

}  // namespace
