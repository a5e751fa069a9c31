// A window shape as Qt takes it: the region of a list of rectangles (the
// runs of CRegion, already sorted in bands, as QRegion::setRects wants).
#pragma once

#include <QRegion>
#include <vector>

#include "kit/base/rect.h"

QRegion ToQRegion(const std::vector<RECT>& rects);
