// Clipping shared by the blits: the source rectangle is cut to the
// source, then the destination to the target, shifting the other side
// along. Computed in 64 bits, so far-off coordinates cannot overflow.
#pragma once

#include <algorithm>
#include <cstdint>

#include "kit/base/rect.h"

struct BlitSpan {
  int srcX = 0;
  int srcY = 0;
  int dstX = 0;
  int dstY = 0;
  int width = 0;
  int height = 0;
};

// False when nothing is left to draw.
inline bool ClipBlit(int srcWidth, int srcHeight, int dstWidth, int dstHeight, int x, int y,
                     const RECT* srcRect, BlitSpan& span) {
  std::int64_t left = srcRect ? srcRect->left : 0, top = srcRect ? srcRect->top : 0;
  std::int64_t right = srcRect ? srcRect->right : srcWidth, bottom = srcRect ? srcRect->bottom : srcHeight;
  std::int64_t dstX = x, dstY = y;
  if (left < 0) dstX -= left, left = 0;
  if (top < 0) dstY -= top, top = 0;
  right = std::min<std::int64_t>(right, srcWidth);
  bottom = std::min<std::int64_t>(bottom, srcHeight);
  if (dstX < 0) left -= dstX, dstX = 0;
  if (dstY < 0) top -= dstY, dstY = 0;
  const std::int64_t width = std::min(right - left, dstWidth - dstX);
  const std::int64_t height = std::min(bottom - top, dstHeight - dstY);
  if (width <= 0 || height <= 0) return false;
  span = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(dstX), static_cast<int>(dstY),
          static_cast<int>(width), static_cast<int>(height)};
  return true;
}
