// Where the pieces of a classic skin's main window lie: the rectangles of
// its pictures and their places in the 275 x 116 main window. These are
// the format's well-known sprite positions; pictures that are too small
// for a rectangle simply lack that piece.
#pragma once

#include "kit/base/rect.h"

namespace classic {

struct Area {
  int x, y, width, height;
  RECT Rect() const { return {x, y, x + width, y + height}; }
};

// A push button: its picture at rest and held down, and its place.
struct ButtonSprite {
  Area normal;
  Area pressed;
  POINT place;
};

// A slider: its bar (drawn once, at place) and its thumb at rest and held.
struct SliderSprite {
  Area bar;
  POINT place;
  Area thumb;
  Area thumbPressed;
};

inline constexpr int kMainWidth = 275;
inline constexpr int kMainHeight = 116;

// titlebar.bmp: the bar of the focused window and its close button.
inline constexpr Area kTitleBar{27, 0, 275, 14};
inline constexpr ButtonSprite kClose{{18, 0, 9, 9}, {18, 9, 9, 9}, {264, 3}};

// cbuttons.bmp: the transport buttons, pressed pictures below the others.
inline constexpr ButtonSprite kPlay{{23, 0, 23, 18}, {23, 18, 23, 18}, {39, 88}};
inline constexpr ButtonSprite kPause{{46, 0, 23, 18}, {46, 18, 23, 18}, {62, 88}};
inline constexpr ButtonSprite kStop{{69, 0, 23, 18}, {69, 18, 23, 18}, {85, 88}};
inline constexpr ButtonSprite kEject{{114, 0, 22, 16}, {114, 16, 22, 16}, {136, 89}};

// posbar.bmp and volume.bmp (whose first of 28 bars is the quietest).
inline constexpr SliderSprite kPosition{{0, 0, 248, 10}, {16, 72}, {248, 0, 29, 10}, {278, 0, 29, 10}};
inline constexpr SliderSprite kVolume{{0, 0, 68, 13}, {107, 57}, {15, 422, 14, 11}, {0, 422, 14, 11}};

// numbers.bmp / nums_ex.bmp: digit k at (9 k, 0); the time's first digit
// (tens of minutes) at kTimePlace, the others at 60, 78 and 90.
inline constexpr int kDigitWidth = 9;
inline constexpr int kDigitHeight = 13;
inline constexpr POINT kTimePlace{48, 26};

}  // namespace classic
