// ConvertClassicPlaylist: a classic skin's playlist editor (pledit.bmp,
// with pledit.txt's colours) as a layout of its own, "playlist.txt",
// which the main layout names ("#playlist"):
//
//   pl_background.bmp  the frame, focused, round the list's box in
//                      pledit.txt's background colour
//   pl_parts.bmp       Close held, the buttons on the bottom corners (Add
//                      and List, the small transport buttons), the
//                      entries' two text colours and the selection's, and
//                      text.bmp's font for the lengths and the position
//   pl_shape.bmp       the window's shape, when its black art needs one
//
// A skin without pledit.bmp, or with one too small for the frame, has no
// playlist editor (a note says so for the second).
#pragma once

#include <string>
#include <vector>

#include "skin/classic/classic_converter.h"

inline constexpr const char* kPlaylistLayoutName = "playlist.txt";

void ConvertClassicPlaylist(const ClassicSkin& skin, ImportedPlayer& player, std::vector<std::string>& notes);
