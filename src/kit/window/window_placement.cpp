/*
 * Picks one screen by the window's centre, then clamps each axis separately to that screen's
 * edges; with no screens the position comes back unchanged.
 */
#include "kit/window/window_placement.h"

#include <algorithm>

namespace window_placement {

namespace {

// The low edge wins: size 300 at 900 within 0 to 1000 gives 700, while size 1200 gives max(0,
// -200) = 0.
int Fit(int position, int size, int low, int high) { return std::max(low, std::min(position, high - size)); }

}  // namespace

POINT KeepOnScreens(const RECT& window, const std::vector<RECT>& screens) {
  if (screens.empty()) return {window.left, window.top};
  const POINT centre{window.left + window.Width() / 2, window.top + window.Height() / 2};
  auto screen = std::find_if(screens.begin(), screens.end(), [&](const RECT& s) { return PtInRect(s, centre); });
  const RECT& area = screen != screens.end() ? *screen : screens.front();
  return {Fit(window.left, window.Width(), area.left, area.right), Fit(window.top, window.Height(), area.top, area.bottom)};
}

}  // namespace window_placement
