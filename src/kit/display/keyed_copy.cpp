#include "kit/display/keyed_copy.h"

#include <algorithm>

#include "kit/surface/dib32.h"

namespace keyed_copy {

RECT CopyKeyed(const CDIB32& src, CDIB32& dst, bool keyed, std::uint32_t key, std::uint32_t background) {
  const int width = src.GetWidth(), height = src.GetHeight();
  if (src.IsEmpty() || width != dst.GetWidth() || height != dst.GetHeight()) return {};
  const std::uint32_t keyRgb = key & kRgbMask;
  int left = width, right = 0, top = height, bottom = 0;
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* in = src.GetPtr() + static_cast<std::size_t>(y) * width;
    std::uint32_t* out = dst.GetPtr() + static_cast<std::size_t>(y) * width;
    int first = width, last = -1;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = keyed && (in[x] & kRgbMask) == keyRgb ? background : in[x];
      if (out[x] == pixel) continue;
      out[x] = pixel;
      if (first == width) first = x;
      last = x;
    }
    if (last < 0) continue;
    left = std::min(left, first);
    right = std::max(right, last + 1);
    top = std::min(top, y);
    bottom = y + 1;
  }
  if (right <= left) return {};
  return {left, top, right, bottom};
}

}  // namespace keyed_copy
