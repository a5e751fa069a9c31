// CDIB32::DrawFocusRect: a drawing operation like the blits, so that a
// recorder replays it in order over whatever the frame drew beneath.
#include <algorithm>

#include "kit/surface/dib32.h"

void CDIB32::DrawFocusRect(const RECT& rect) {
  const RECT shown = IntersectRect(rect, RECT{0, 0, width_, height_});
  if (IsRectEmpty(shown)) return;
  DrawOp op;
  op.kind = DrawOp::Kind::kFocusRing;
  op.from = rect;
  op.to = shown;
  Perform(op);
}

// The ring's dots inside area; the edges are those of the whole ring
// (op.from) that lie on the surface.
void CDIB32::FocusDots(const DrawOp& op, const RECT& area) {
  const RECT& ring = op.from;
  const int left = op.to.left, right = op.to.right, top = op.to.top, bottom = op.to.bottom;
  // Dots where x + y is even: the pattern runs on round the corners.
  const auto dot = [&](int x, int y) {
    if ((x + y) % 2 == 0 && x >= area.left && x < area.right && y >= area.top && y < area.bottom)
      RowOf(y)[x] ^= 0x00FFFFFFu;
  };
  const bool topShown = ring.top >= 0, bottomShown = ring.bottom <= height_;
  for (int x = std::max(left, area.left); x < std::min(right, area.right); ++x) {
    if (topShown) dot(x, top);
    if (bottomShown && bottom - 1 > top) dot(x, bottom - 1);
  }
  // The sides between the edges drawn (or the surface's own).
  for (int y = std::max(topShown ? top + 1 : top, area.top); y < std::min(bottomShown ? bottom - 1 : bottom, area.bottom);
       ++y) {
    if (ring.left >= 0) dot(left, y);
    if (ring.right <= width_ && right - 1 > left) dot(right - 1, y);
  }
}
