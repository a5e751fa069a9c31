// What the layout checker's pass over the lines learns, for the checks of
// the layout as a whole (pictures, rectangles, missing parts) that follow.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kit/base/rect.h"
#include "skin/check/layout_check.h"
#include "skin/part_record.h"

// A picture as the layout names it first.
struct PictureUse {
  int line;
  std::string name;  // as written
};

struct CheckFacts {
  PartTable parts;                          // as the reader fills them
  std::array<int, kPartCount> partLine{};    // the line that defines each, 0 for none
  std::map<std::string, PictureUse> pictures;  // by full path
  std::set<std::string> keysWritten;  // on some line, broken or not
  RECT window{};                       // (0, 0, w, h) of the last good "#window"
};

// Pictures that are missing or unreadable, and parts whose rectangles do
// not lie inside their pictures.
void CheckPictures(const CheckFacts& facts, std::vector<LayoutProblem>& problems);
// Controls whose state parts are missing, and parts nothing is built from.
void CheckControls(const CheckFacts& facts, std::vector<LayoutProblem>& problems);
// Parts that reach outside the window: what lies outside is not drawn.
void CheckPlaces(const CheckFacts& facts, std::vector<LayoutProblem>& problems);
