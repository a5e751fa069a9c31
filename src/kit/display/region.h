// CRegion: the shape of a picture: every pixel whose colour (alpha aside)
// differs from the picture's colour key. Built from pixel runs: one
// rectangle per run of shape pixels in a row, and rows with the same runs
// share one band, which keeps the region small for the window system.
#pragma once

#include <vector>

#include "kit/base/rect.h"

class CDIB32;

class CRegion {
 public:
  CRegion() = default;
  explicit CRegion(const CDIB32& picture);

  // Bands of runs, sorted by y then x, as window systems take them.
  static std::vector<RECT> Runs(const CDIB32& picture);

  const std::vector<RECT>& GetRects() const { return rects_; }
  bool IsEmpty() const { return rects_.empty(); }

 private:
  std::vector<RECT> rects_;
};
