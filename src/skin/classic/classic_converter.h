// ConvertClassicSkin: the main window of a classic skin as a Bramble
// player, that is our plain skin description and the pictures it names.
//
//   background.bmp  main.bmp with the title bar, the position bar and the
//                   first volume bar drawn in; pure black made 0x010101 so
//                   it stays, except where region.txt cuts the shape out
//   parts.bmp       every button state, slider thumb, the 12 time glyphs
//                   and a pointer, each on the key colour
//
// Play, Pause, Stop and Open come from cbuttons.bmp and Exit from the
// title bar's close button (normal, pressed; hover looks normal, disabled
// is the normal picture dimmed); the sliders from posbar.bmp and
// volume.bmp; the time from numbers.bmp. A piece whose picture is missing
// or too small is left out, and a note says so. The window is the main
// picture's size; there is no movie area, since the classic visualiser box
// (76 x 16) is too small to show a picture in.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kit/surface/dib32.h"
#include "skin/classic/classic_skin.h"
#include "skin/skin_description.h"

struct ImportedPlayer {
  SkinDescription description;  // parts name their pictures by fileName
  std::vector<std::pair<std::string, CDIB32>> pictures;
};

// The player name for a classic skin called name: blanks become '_'
// ("#name" takes one word), at most 64 bytes, "Classic" when empty.
std::string ClassicPlayerName(const std::string& name);

void ConvertClassicSkin(const ClassicSkin& skin, const std::string& name, ImportedPlayer& player,
                        std::vector<std::string>& notes);
