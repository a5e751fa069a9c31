#include "kit/display/keyed_copy.h"

#include <algorithm>

#include "kit/surface/dib32.h"

namespace {

constexpr int kChunk = 16;

// Copies count pixels with the key replaced; answers whether any target
// pixel changed. Branch-free, so the compiler vectorizes it.
inline bool CopyRun(const std::uint32_t* in, std::uint32_t* out, int count, bool keyed, std::uint32_t keyRgb,
                    std::uint32_t background) {
  std::uint32_t difference = 0;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t pixel = in[i];
    const std::uint32_t shown = keyed && (pixel & keyed_copy::kRgbMask) == keyRgb ? background : pixel;
    difference |= shown ^ out[i];
    out[i] = shown;
  }
  return difference != 0;
}

}  // namespace

namespace keyed_copy {

// The changed rectangle is found chunk by chunk along each row, so its
// left and right edges are exact to a chunk of 16 pixels.
RECT CopyKeyed(const CDIB32& src, CDIB32& dst, const RECT& area, bool keyed, std::uint32_t key,
               std::uint32_t background) {
  const int width = src.GetWidth(), height = src.GetHeight();
  if (src.IsEmpty() || width != dst.GetWidth() || height != dst.GetHeight()) return {};
  const RECT copied = IntersectRect(area, RECT{0, 0, width, height});
  const std::uint32_t keyRgb = key & kRgbMask;
  std::uint32_t* screen = dst.GetPtr();
  int left = width, right = 0, top = height, bottom = 0;
  for (int y = copied.top; y < copied.bottom; ++y) {
    const std::uint32_t* in = src.GetPtr() + static_cast<std::size_t>(y) * width;
    std::uint32_t* out = screen + static_cast<std::size_t>(y) * width;
    bool rowChanged = false;
    for (int x = copied.left; x < copied.right; x += kChunk) {
      const int count = std::min(kChunk, copied.right - x);
      if (!CopyRun(in + x, out + x, count, keyed, keyRgb, background)) continue;
      rowChanged = true;
      left = std::min(left, x);
      right = std::max(right, x + count);
    }
    if (!rowChanged) continue;
    top = std::min(top, y);
    bottom = y + 1;
  }
  if (right <= left) return {};
  return {left, top, right, bottom};
}

}  // namespace keyed_copy
