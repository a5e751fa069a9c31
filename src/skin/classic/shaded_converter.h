// ConvertClassicShaded: a classic skin's main window in its shaded form,
// titlebar.bmp's shaded bar (275 x 14), as a layout of its own,
// "shaded.txt", which the main layout names ("#shaded"):
//
//   sh_background.bmp  the bar with its menu and minimise buttons
//   sh_parts.bmp       Shade (back to the whole window) and Exit in their
//                      states
//
// The main window's Shade button becomes a control that switches to it.
// Nothing when titlebar.bmp has no shaded bar.
#pragma once

#include <string>
#include <vector>

#include "skin/classic/classic_converter.h"

inline constexpr const char* kShadedLayoutName = "shaded.txt";

void ConvertClassicShaded(const ClassicSkin& skin, ImportedPlayer& player, std::vector<std::string>& notes);
