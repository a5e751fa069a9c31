/*
 * Cuts, composes and recolours pictures around one key colour that stands for see-through: art
 * that happens to use it is shifted first, and what must vanish is set to it.
 */
#include "skin/classic/classic_art.h"

namespace classic {

namespace {

// 'X' outline, '.' fill, anything else the key colour.
constexpr const char* kArrow[] = {
    "X          ", "XX         ", "X.X        ", "X..X       ", "X...X      ", "X....X     ",
    "X.....X    ", "X......X   ", "X.......X  ", "X........X ", "X.....XXXXX", "X..X..X    ",
    "X.X X..X   ", "XX  X..X   ", "X    X..X  ", "     X..X  ", "      XX   ",
};

}  // namespace

bool Fits(const CDIB32& picture, const Area& area) {
  // The area's size is taken from the picture's side because x + width could overflow. In a
  // picture 275 wide, an area 9 wide fits up to x 266.
  return area.width > 0 && area.height > 0 && area.x >= 0 && area.y >= 0 &&
         area.x <= picture.GetWidth() - area.width && area.y <= picture.GetHeight() - area.height;
}

void DrawArea(CDIB32& into, const CDIB32& picture, const Area& area, POINT at) {
  if (!Fits(picture, area)) return;
  const RECT source = area.Rect();
  into.BltFast(picture, at.x, at.y, &source);
}

CDIB32 Crop(const CDIB32& picture, const Area& area) {
  CDIB32 piece;
  piece.CreateSurface(area.width, area.height);
  const RECT source = area.Rect();
  piece.BltFast(picture, 0, 0, &source);
  return piece;
}

CDIB32 Blank(const Area& area) {
  CDIB32 blank;
  blank.CreateSurface(area.width, area.height);
  blank.Clear(kKeyColour);
  return blank;
}

CDIB32 KeyedCorner(CDIB32 picture) {
  picture.SetPixel(0, 0, kKeyColour);
  return picture;
}

void KeepVisible(CDIB32& picture) {
  std::uint32_t* pixels = picture.GetPtr();
  // The top byte is left out of the comparison and kept in the result, so alpha survives for
  // Keyed.
  for (int i = 0; i < picture.GetWidth() * picture.GetHeight(); ++i)
    if ((pixels[i] & 0xFFFFFFu) == kKeyColour) pixels[i] = (pixels[i] & 0xFF000000u) | 0xFE00FEu;
}

CDIB32 Keyed(const CDIB32& picture) {
  CDIB32 keyed = picture;
  keyed.SetHasAlpha(false);
  // Must come before the loop: afterwards it would also shift the see-through pixels made there,
  // and they would show.
  KeepVisible(keyed);
  std::uint32_t* pixels = keyed.GetPtr();
  // Alpha 127 becomes the key colour; 128 keeps its colour, with the top byte cleared.
  for (int i = 0; i < keyed.GetWidth() * keyed.GetHeight(); ++i)
    pixels[i] = (pixels[i] >> 24) < 128 ? kKeyColour : pixels[i] & 0xFFFFFFu;
  return keyed;
}

CDIB32 ArrowPointer() {
  constexpr int kRows = sizeof kArrow / sizeof kArrow[0];
  // Each row of kArrow must have at least this many characters, as x indexes it unchecked.
  constexpr int kColumns = 11;
  CDIB32 arrow;
  arrow.CreateSurface(kColumns, kRows);
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kColumns; ++x)
      arrow.SetPixel(x, y, kArrow[y][x] == 'X' ? 0x000000u : kArrow[y][x] == '.' ? 0xFFFFFFu : kKeyColour);
  return arrow;
}

}  // namespace classic
