// Where the pieces of a classic skin's equalizer window lie in its
// eqmain.bmp, and their places in the 275 x 116 window: the format's
// well-known sprite positions. A picture too small for a rectangle lacks
// that piece.
#pragma once

#include "skin/classic/classic_sprites.h"

namespace classic {

inline constexpr Area kEqualizerMain{0, 0, 275, 116};
inline constexpr Area kEqualizerTitleBar{0, 134, 275, 14};  // focused
inline constexpr ButtonSprite kEqualizerClose{{0, 116, 9, 9}, {0, 125, 9, 9}, {264, 3}, nullptr};
inline constexpr ToggleSprite kEqualizerOn{{10, 119, 25, 12}, {128, 119, 25, 12}, {69, 119, 25, 12},
                                           {187, 119, 25, 12}, {14, 18}, nullptr};
inline constexpr ToggleSprite kEqualizerAuto{{35, 119, 33, 12}, {153, 119, 33, 12}, {94, 119, 33, 12},
                                             {212, 119, 33, 12}, {39, 18}, nullptr};
inline constexpr ButtonSprite kEqualizerPresets{{224, 164, 44, 12}, {224, 176, 44, 12}, {217, 18}, nullptr};

// The curve's box, its picture under the curve, the colours of its rows
// (top to bottom) and the preamp's line.
inline constexpr POINT kEqualizerGraphPlace{86, 17};
inline constexpr Area kEqualizerGraph{0, 294, 113, 19};
inline constexpr Area kEqualizerGraphColours{115, 294, 1, 19};
inline constexpr Area kEqualizerPreampLine{0, 314, 113, 1};

// The sliders: 28 pictures each 14 x 63, 14 a row from (13, 164) and
// (13, 229), 15 apart, the first for -12 dB; the thumb at rest and held.
inline constexpr Area kEqualizerSliderBar{13, 164, 14, 63};
inline constexpr int kEqualizerSliderBars = 28;
inline constexpr int kEqualizerSliderBarsARow = 14;
inline constexpr int kEqualizerSliderBarStep = 15;
inline constexpr int kEqualizerSliderRowStep = 65;
inline constexpr Area kEqualizerThumb{0, 164, 11, 11};
inline constexpr Area kEqualizerThumbPressed{0, 176, 11, 11};
inline constexpr int kEqualizerThumbTravel = 50;  // its top, from the slider's top down
inline constexpr POINT kEqualizerPreampPlace{21, 38};
inline constexpr POINT kEqualizerFirstBandPlace{78, 38};
inline constexpr int kEqualizerBandStep = 18;

}  // namespace classic
