// The window shape of a classic skin: region.txt, an INI-like text whose
// [Normal] section lists polygons for the main window ("NumPoints" holds
// the number of corners of each, "PointList" all their x, y pairs, both
// separated by commas or blanks). A pixel belongs to the window when its
// centre lies inside one of the polygons (even-odd rule), which gives the
// pixels a filled polygon region covers: a rectangle 0,0 275,0 275,116
// 0,116 keeps columns 0 to 274 and rows 0 to 115.
#pragma once

#include <string>
#include <vector>

// The pixels of a width x height window that the shape keeps, row by row.
// False when the text has no [Normal] section with at least one polygon of
// three or more corners, or the shape keeps no pixel at all.
bool ReadRegionShape(const std::string& text, int width, int height, std::vector<bool>& inside);
