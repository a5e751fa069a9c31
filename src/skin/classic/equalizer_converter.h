// ConvertClassicEqualizer: a classic skin's equalizer window (eqmain.bmp)
// as a layout of its own, "equalizer.txt", which the main layout names
// ("#equalizer"):
//
//   eq_background.bmp  eqmain.bmp with the focused title bar and the
//                      curve's box drawn in
//   eq_parts.bmp       On, Auto, Presets and Close in their states, the
//                      sliders' thumbs, the curve's colours and the preamp's line
//   eq_bars.bmp        the sliders' 28 pictures, framed, one above the other
//   eq_shape.bmp       the window's shape, when its black art needs one
//
// A skin without eqmain.bmp has no equalizer window; a piece its picture
// is too small for is left out, and a note says so.
#pragma once

#include <string>
#include <vector>

#include "skin/classic/classic_converter.h"

inline constexpr const char* kEqualizerLayoutName = "equalizer.txt";

// Adds the equalizer's layout and pictures to player, and names it in the
// main layout; nothing without eqmain.bmp.
void ConvertClassicEqualizer(const ClassicSkin& skin, ImportedPlayer& player, std::vector<std::string>& notes);
