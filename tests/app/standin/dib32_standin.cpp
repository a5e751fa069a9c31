// A minimal CDIB32 for building the shell before the real surfaces exist:
// enough for back buffers and test pictures. It is used only when no
// surface library is part of the build.
#include <algorithm>

#include "kit/surface/dib32.h"

// The old pixels go before the size is checked, so a refused size leaves an empty 0x0 surface and
// not the previous picture. Sides from 1 to 16384 are accepted, and new pixels start as 0.
int CDIB32::CreateSurface(int width, int height) {
  Release();
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return -1;
  pixels_.assign(static_cast<std::size_t>(width) * height, 0);
  width_ = width;
  height_ = height;
  return 0;
}

void CDIB32::Release() {
  pixels_.clear();
  width_ = height_ = 0;
}

// Reading outside the surface gives 0, which a caller cannot tell from a stored 0.
std::uint32_t CDIB32::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void CDIB32::SetPixel(int x, int y, std::uint32_t colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
}

void CDIB32::Clear(std::uint32_t colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

// Clips to the surface, with right and bottom exclusive: {40, 20, 80, 40} fills columns 40 to 79
// and rows 20 to 39.
void CDIB32::FillRect(const RECT& rect, std::uint32_t colour) {
  for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, height_); ++y)
    for (int x = std::max(rect.left, 0); x < std::min(rect.right, width_); ++x) SetPixel(x, y, colour);
}

int CDIB32::Load(const std::string&) { return -1; }

namespace {
// Shared loop of the unscaled copies: it skips pixels that lie outside either surface and passes
// op the target position and the source pixel. Without srcRect the whole source is used.
template <class Op>
void Each(CDIB32& dst, const CDIB32& src, int x, int y, const RECT* srcRect, Op op) {
  const RECT r = srcRect ? *srcRect : RECT{0, 0, src.GetWidth(), src.GetHeight()};
  for (int sy = r.top; sy < r.bottom; ++sy)
    for (int sx = r.left; sx < r.right; ++sx) {
      if (sx < 0 || sy < 0 || sx >= src.GetWidth() || sy >= src.GetHeight()) continue;
      // Positions count from the rectangle's corner, even where part of it is clipped. With r.left
      // = 10 and x = 5, source column 12 lands in column 7.
      const int dx = x + sx - r.left, dy = y + sy - r.top;
      if (dx < 0 || dy < 0 || dx >= dst.GetWidth() || dy >= dst.GetHeight()) continue;
      op(dx, dy, src.GetPixel(sx, sy));
    }
}
}  // namespace

void CDIB32::BltFast(const CDIB32& src, int x, int y, const RECT* srcRect) {
  Each(*this, src, x, y, srcRect, [this](int dx, int dy, std::uint32_t p) { SetPixel(dx, dy, p); });
}

void CDIB32::BltKeyed(const CDIB32& src, int x, int y, const RECT* srcRect) {
  // The key is compared with the whole 32-bit pixel, so a pixel that differs only in its top byte
  // is still copied.
  const std::uint32_t key = src.GetColorKey();
  Each(*this, src, x, y, srcRect, [this, key](int dx, int dy, std::uint32_t p) {
    if (p != key) SetPixel(dx, dy, p);
  });
}

void CDIB32::BltAlpha(const CDIB32& src, int x, int y, const RECT* srcRect) { BltKeyed(src, x, y, srcRect); }
void CDIB32::Blt(const CDIB32& src, int x, int y, const RECT* srcRect) { BltKeyed(src, x, y, srcRect); }

void CDIB32::BltStretch(const CDIB32& src, const RECT& dstRect, const RECT* srcRect) {
  const RECT r = srcRect ? *srcRect : RECT{0, 0, src.GetWidth(), src.GetHeight()};
  // Leaving here also keeps the divisions below from dividing by zero.
  if (IsRectEmpty(r) || IsRectEmpty(dstRect)) return;
  // Each target pixel takes one source pixel, rounded down and without a colour key. Stretching 2
  // columns to 4 reads columns 0, 0, 1, 1. Multiplying before dividing is what keeps the fraction.
  for (int dy = dstRect.top; dy < dstRect.bottom; ++dy)
    for (int dx = dstRect.left; dx < dstRect.right; ++dx)
      SetPixel(dx, dy, src.GetPixel(r.left + (dx - dstRect.left) * r.Width() / dstRect.Width(),
                                    r.top + (dy - dstRect.top) * r.Height() / dstRect.Height()));
}
