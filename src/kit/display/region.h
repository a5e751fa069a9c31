// CRegion: the shape of a picture: every pixel whose colour (alpha aside)
// differs from the picture's colour key. Built from pixel runs: one
// rectangle per run of shape pixels in a row, and rows with the same runs
// share one band, which keeps the region small for the window system.
#pragma once

#include <QRegion>
#include <vector>

#include "kit/base/rect.h"

class CDIB32;

class CRegion {
 public:
  CRegion() = default;
  explicit CRegion(const CDIB32& picture);

  // Bands of runs, sorted by y then x, as QRegion::setRects wants them.
  static std::vector<RECT> Runs(const CDIB32& picture);

  const QRegion& GetRegion() const { return region_; }
  bool IsEmpty() const { return region_.isEmpty(); }

 private:
  QRegion region_;
};
