// CDIB32::DrawFocusRect.
#include <algorithm>

#include "kit/surface/dib32.h"

void CDIB32::DrawFocusRect(const RECT& rect) {
  const int left = std::max(0, rect.left), right = std::min(width_, rect.right);
  const int top = std::max(0, rect.top), bottom = std::min(height_, rect.bottom);
  if (left >= right || top >= bottom) return;
  // Dots where x + y is even: the pattern runs on round the corners.
  const auto dot = [this](int x, int y) {
    if ((x + y) % 2 == 0) RowOf(y)[x] ^= 0x00FFFFFFu;
  };
  const bool topShown = rect.top >= 0, bottomShown = rect.bottom <= height_;
  for (int x = left; x < right; ++x) {
    if (topShown) dot(x, top);
    if (bottomShown && bottom - 1 > top) dot(x, bottom - 1);
  }
  // The sides between the edges drawn (or the surface's own).
  for (int y = topShown ? top + 1 : top; y < (bottomShown ? bottom - 1 : bottom); ++y) {
    if (rect.left >= 0) dot(left, y);
    if (rect.right <= width_ && right - 1 > left) dot(right - 1, y);
  }
}
