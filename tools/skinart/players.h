// The shipped players and corner pictures: each call paints one set of
// images into a folder. Positions here match the player's layout.txt.
#pragma once

#include <string>

bool PaintDefaultPlayer(const std::string& folder);
bool PaintCompactPlayer(const std::string& folder);
bool PaintMossPlayer(const std::string& folder);
bool PaintCornerPictures(const std::string& folder);
