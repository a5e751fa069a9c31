// ConvertClassicSkin: a classic skin as a Bramble player, that is our
// plain skin description of its main window and the pictures it names,
// and the layouts of its equalizer window (classic/equalizer_converter.h)
// and of its main window's shaded form, which the main layout names.
//
//   background.bmp  main.bmp at the window's size with every piece drawn in
//                   that has no control yet (main_window_art.h)
//   shape.bmp       the window's shape ("#shape"), when the background's
//                   black art would cut holes in it or region.txt cuts one
//   parts.bmp       every button state, slider thumb, the 12 time glyphs
//                   and a pointer, each on the key colour
//
// Play, Pause, Stop and Open come from cbuttons.bmp and Exit from the
// title bar's close button (normal, pressed; hover and disabled look
// normal, as classic players draw them); the sliders from posbar.bmp and
// volume.bmp; the time from numbers.bmp; each where skin.hints puts it. A
// piece whose picture is missing or too small, or that reaches outside
// the window, is left out, and a note says so. The window has the size
// the hints give, else the main picture's; there is no movie area, since
// the classic visualiser box (76 x 16) is too small to show a picture in.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kit/surface/dib32.h"
#include "skin/classic/classic_skin.h"
#include "skin/skin_description.h"

// A layout of the player's other windows and forms, written as fileName.
struct ImportedLayout {
  std::string fileName;
  SkinDescription description;
};

struct ImportedPlayer {
  SkinDescription description;  // parts name their pictures by fileName
  std::vector<std::pair<std::string, CDIB32>> pictures;
  std::vector<ImportedLayout> layouts;  // those the main layout names
};

// The player name for a classic skin called name: blanks become '_'
// ("#name" takes one word), at most 64 bytes, "Classic" when empty.
std::string ClassicPlayerName(const std::string& name);

void ConvertClassicSkin(const ClassicSkin& skin, const std::string& name, ImportedPlayer& player,
                        std::vector<std::string>& notes);
