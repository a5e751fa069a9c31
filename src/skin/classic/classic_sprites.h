// Where the pieces of a classic skin's main window lie: the rectangles of
// its pictures and their places in the 275 x 116 main window. These are
// the format's well-known sprite positions; pictures that are too small
// for a rectangle simply lack that piece. skin.hints may move a piece
// (its hint name is given) and give the window another size.
#pragma once

#include "kit/base/rect.h"

namespace classic {

struct Area {
  int x, y, width, height;
  RECT Rect() const { return {x, y, x + width, y + height}; }
  Area Moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
  bool operator==(const Area&) const = default;
};

// A push button: its picture at rest and held down, and its place.
struct ButtonSprite {
  Area normal;
  Area pressed;
  POINT place;
  const char* hint;  // its name in skin.hints ("Play": mainwinPlayX, ...)
};

// A two-state button: off at rest and held, on at rest and held.
struct ToggleSprite {
  Area off;
  Area offPressed;
  Area on;
  Area onPressed;
  POINT place;
  const char* hint;
};

// A slider: its bar (the first of count, each step pixels below the one
// before) and its thumb at rest and held.
struct SliderSprite {
  Area bar;
  int count;
  int step;
  POINT place;
  Area thumb;
  Area thumbPressed;
  const char* hint;
};

inline constexpr int kMainWidth = 275;
inline constexpr int kMainHeight = 116;

// titlebar.bmp: the bar focused and not, its shaded forms, its buttons
// and the column of small buttons left of the display.
inline constexpr Area kTitleBar{27, 0, 275, 14};
inline constexpr Area kTitleBarInactive{27, 15, 275, 14};
inline constexpr Area kShadedBar{27, 29, 275, 14};
inline constexpr Area kShadedBarInactive{27, 42, 275, 14};
inline constexpr ButtonSprite kMenu{{0, 0, 9, 9}, {0, 9, 9, 9}, {6, 3}, "Menu"};
inline constexpr ButtonSprite kMinimise{{9, 0, 9, 9}, {9, 9, 9, 9}, {244, 3}, "Minimize"};
inline constexpr ButtonSprite kShade{{0, 18, 9, 9}, {9, 18, 9, 9}, {254, 3}, "Shade"};
inline constexpr ButtonSprite kClose{{18, 0, 9, 9}, {18, 9, 9, 9}, {264, 3}, "Close"};
inline constexpr Area kClutterBar{312, 0, 8, 43};  // at rest; 304, 0 shows its letters lit
inline constexpr POINT kClutterBarPlace{10, 22};

// cbuttons.bmp: the transport buttons, pressed pictures below the others.
inline constexpr ButtonSprite kPrevious{{0, 0, 23, 18}, {0, 18, 23, 18}, {16, 88}, "Previous"};
inline constexpr ButtonSprite kPlay{{23, 0, 23, 18}, {23, 18, 23, 18}, {39, 88}, "Play"};
inline constexpr ButtonSprite kPause{{46, 0, 23, 18}, {46, 18, 23, 18}, {62, 88}, "Pause"};
inline constexpr ButtonSprite kStop{{69, 0, 23, 18}, {69, 18, 23, 18}, {85, 88}, "Stop"};
inline constexpr ButtonSprite kNext{{92, 0, 22, 18}, {92, 18, 22, 18}, {108, 88}, "Next"};
inline constexpr ButtonSprite kEject{{114, 0, 22, 16}, {114, 16, 22, 16}, {136, 89}, "Eject"};

// shufrep.bmp: shuffle and repeat, and the equalizer and playlist toggles.
inline constexpr ToggleSprite kRepeat{{0, 0, 28, 15}, {0, 15, 28, 15}, {0, 30, 28, 15}, {0, 45, 28, 15}, {210, 89},
                                      "Repeat"};
inline constexpr ToggleSprite kShuffle{{28, 0, 47, 15}, {28, 15, 47, 15}, {28, 30, 47, 15}, {28, 45, 47, 15},
                                       {164, 89}, "Shuffle"};
inline constexpr ToggleSprite kEqualizerToggle{{0, 61, 23, 12}, {46, 61, 23, 12}, {0, 73, 23, 12}, {46, 73, 23, 12},
                                               {219, 58}, "EQButton"};
inline constexpr ToggleSprite kPlaylistToggle{{23, 61, 23, 12}, {69, 61, 23, 12}, {23, 73, 23, 12},
                                              {69, 73, 23, 12}, {242, 58}, "PLButton"};

// posbar.bmp, volume.bmp (28 bars, the first the quietest) and balance.bmp
// (28 bars, the first the centre; volume.bmp stands in when it is missing).
inline constexpr SliderSprite kPosition{{0, 0, 248, 10}, 1, 0, {16, 72}, {248, 0, 29, 10}, {278, 0, 29, 10},
                                        "Position"};
inline constexpr SliderSprite kVolume{{0, 0, 68, 13}, 28, 15, {107, 57}, {15, 422, 14, 11}, {0, 422, 14, 11},
                                      "Volume"};
inline constexpr SliderSprite kBalance{{9, 0, 38, 13}, 28, 15, {177, 57}, {15, 422, 14, 11}, {0, 422, 14, 11},
                                       "Balance"};

// playpaus.bmp: the play, pause and stop marks, the 3-pixel column that
// stands left of the play mark while playing, and the 2 pixels that stand
// there otherwise.
inline constexpr Area kPlayMark{0, 0, 9, 9};
inline constexpr Area kPauseMark{9, 0, 9, 9};
inline constexpr Area kStopMark{18, 0, 9, 9};
inline constexpr Area kPlayingColumn{36, 0, 3, 9};
inline constexpr Area kIdleColumn{27, 0, 2, 9};
inline constexpr POINT kPlayStatusPlace{24, 28};  // hint "PlayStatus"; the marks 2 to the right

// monoster.bmp: mono and stereo, lit above and dark below.
inline constexpr Area kMonoOn{29, 0, 27, 12};
inline constexpr Area kMonoOff{29, 12, 27, 12};
inline constexpr Area kStereoOn{0, 0, 29, 12};
inline constexpr Area kStereoOff{0, 12, 29, 12};
inline constexpr POINT kMonoPlace{212, 41};
inline constexpr POINT kStereoPlace{239, 41};

// numbers.bmp / nums_ex.bmp: digit k at (9 k, 0); nums_ex.bmp adds a blank
// and a minus sign after the nine. The time's digits (hints "Number0" to
// "Number4": the minus sign, then tens and ones of minutes and of seconds).
inline constexpr int kDigitWidth = 9;
inline constexpr int kDigitHeight = 13;
inline constexpr Area kExtendedBlank{90, 0, 9, 13};
inline constexpr Area kExtendedMinus{99, 0, 9, 13};
inline constexpr POINT kTimePlaces[] = {{36, 26}, {48, 26}, {60, 26}, {78, 26}, {90, 26}};

// text.bmp's texts: the song title (hint "Text", with "mainwinTextWidth")
// and the bit rate and sample rate (hint "Infobar" moves both).
inline constexpr POINT kTitlePlace{111, 27};
inline constexpr int kTitleWidth = 154;
inline constexpr POINT kBitRatePlace{111, 43};
inline constexpr POINT kSampleRatePlace{156, 43};
// The stream's line in words starts a pixel right of the bit rate, unless
// the hint places it.
inline constexpr POINT kStreamInfoPlace{112, 43};

// The visualiser's box (hint "Vis").
inline constexpr Area kVisualiser{24, 43, 76, 16};

}  // namespace classic
