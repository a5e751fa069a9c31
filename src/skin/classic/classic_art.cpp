/*
 * Pixel helpers for building skin art from larger pictures: testing and cutting out an area,
 * greying it, keeping its colours clear of the key colour, and drawing an arrow pointer from text.
 */
#include "skin/classic/classic_art.h"

namespace classic {

namespace {

std::uint32_t DimmedColour(std::uint32_t pixel) {
  const std::uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
  const std::uint32_t grey = (r * 30 + g * 59 + b * 11) / 100;
  // Halfway to grey, then three quarters as bright: pure red has grey 76, so red becomes 123 and
  // the other two 28.
  auto dim = [grey](std::uint32_t c) { return (c + grey) / 2 * 3 / 4; };
  return (pixel & 0xFF000000u) | dim(r) << 16 | dim(g) << 8 | dim(b);
}

// 'X' outline, '.' fill, anything else the key colour.
constexpr const char* kArrow[] = {
    "X          ", "XX         ", "X.X        ", "X..X       ", "X...X      ", "X....X     ",
    "X.....X    ", "X......X   ", "X.......X  ", "X........X ", "X.....XXXXX", "X..X..X    ",
    "X.X X..X   ", "XX  X..X   ", "X    X..X  ", "     X..X  ", "      XX   ",
};

}  // namespace

bool Fits(const CDIB32& picture, const Area& area) {
  // Subtracting the positive size avoids the overflow that x + width could have.
  return area.width > 0 && area.height > 0 && area.x >= 0 && area.y >= 0 &&
         area.x <= picture.GetWidth() - area.width && area.y <= picture.GetHeight() - area.height;
}

// Takes the area as given; Fits is the test for it.
CDIB32 Crop(const CDIB32& picture, const Area& area) {
  CDIB32 piece;
  piece.CreateSurface(area.width, area.height);
  const RECT source = area.Rect();
  piece.BltFast(picture, 0, 0, &source);
  return piece;
}

CDIB32 Dimmed(const CDIB32& picture) {
  CDIB32 dimmed = picture;
  std::uint32_t* pixels = dimmed.GetPtr();
  for (int i = 0; i < dimmed.GetWidth() * dimmed.GetHeight(); ++i) pixels[i] = DimmedColour(pixels[i]);
  return dimmed;
}

void KeepVisible(CDIB32& picture) {
  std::uint32_t* pixels = picture.GetPtr();
  // The top byte is ignored in the comparison and kept in the result.
  for (int i = 0; i < picture.GetWidth() * picture.GetHeight(); ++i)
    if ((pixels[i] & 0xFFFFFFu) == kKeyColour) pixels[i] = (pixels[i] & 0xFF000000u) | 0xFE00FEu;
}

CDIB32 ArrowPointer() {
  constexpr int kRows = sizeof kArrow / sizeof kArrow[0];
  // Must equal the length of the rows in kArrow; the row count follows the table by itself.
  constexpr int kColumns = 11;
  CDIB32 arrow;
  arrow.CreateSurface(kColumns, kRows);
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kColumns; ++x)
      arrow.SetPixel(x, y, kArrow[y][x] == 'X' ? 0x000000u : kArrow[y][x] == '.' ? 0xFFFFFFu : kKeyColour);
  return arrow;
}

}  // namespace classic
