// CDIB32: creation, pixels and fills. Blits are in dib32_blit.cpp, loading
// and saving in dib32_load.cpp.
#include "kit/surface/dib32.h"

#include <new>
#include <stdexcept>

#include "kit/surface/blit_clip.h"

int CDIB32::CreateSurface(int width, int height) {
  Release();
  if (width <= 0 || height <= 0) return -1;
  try {
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  } catch (const std::bad_alloc&) {
    return -1;
  } catch (const std::length_error&) {
    return -1;
  }
  width_ = width;
  height_ = height;
  return 0;
}

void CDIB32::Release() {
  pixels_.clear();
  pixels_.shrink_to_fit();
  width_ = 0;
  height_ = 0;
  hasAlpha_ = false;
}

std::uint32_t CDIB32::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void CDIB32::SetPixel(int x, int y, std::uint32_t colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
}

void CDIB32::Clear(std::uint32_t colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

void CDIB32::FillRect(const RECT& rect, std::uint32_t colour) {
  const RECT clipped = IntersectRect(rect, RECT{0, 0, width_, height_});
  if (IsRectEmpty(clipped)) return;
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    std::uint32_t* row = RowOf(y);
    std::fill(row + clipped.left, row + clipped.right, colour);
  }
}

void CDIB32::Adopt(int width, int height, std::vector<std::uint32_t>&& pixels) {
  const bool hasAlpha = hasAlpha_;
  Release();
  hasAlpha_ = hasAlpha;
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return;
  pixels_ = std::move(pixels);
  width_ = width;
  height_ = height;
}
