/*
 * Converts edge-based rectangles to Qt's position-and-size form and hands them over in one call;
 * an empty list gives an empty region.
 */
#include "kit/qtwindow/qt_region.h"

#include <QRect>

QRegion ToQRegion(const std::vector<RECT>& rects) {
  std::vector<QRect> qtRects;
  qtRects.reserve(rects.size());
  for (const RECT& r : rects) qtRects.emplace_back(r.left, r.top, r.Width(), r.Height());
  QRegion region;
  if (!qtRects.empty()) region.setRects(qtRects.data(), static_cast<int>(qtRects.size()));
  return region;
}
