// CDIB32: creation, pixels and fills. Blits are in dib32_blit.cpp, loading
// and saving in dib32_load.cpp.
#include "kit/surface/dib32.h"

#include <atomic>
#include <new>
#include <stdexcept>
#include <utility>

#include "kit/surface/blit_clip.h"

namespace {
// Fills, direct writes and ownership changes share two duties here. A change that may alter pixels
// takes a fresh number from one process-wide counter, so a generation identifies one state of one
// surface; numbering starts at 1, and relaxed order suffices because only uniqueness matters. Code
// that frees or replaces pixels first calls LoseWatcher, so a recorder hears of it while the old
// pixels still exist.
std::uint64_t NextGeneration() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace

CDIB32::CDIB32() : generation_(NextGeneration()) {}

CDIB32::CDIB32(const CDIB32& other)
    : width_(other.width_), height_(other.height_), pixels_(other.pixels_), colorKey_(other.colorKey_),
      hasAlpha_(other.hasAlpha_), generation_(NextGeneration()) {}

// The recorder stays with the surface it was set on: neither moving nor copying carries recorder_
// or watcher_ across.
CDIB32::CDIB32(CDIB32&& other) noexcept
    : width_(other.width_), height_(other.height_), colorKey_(other.colorKey_), hasAlpha_(other.hasAlpha_),
      generation_(NextGeneration()) {
  other.LoseWatcher();
  pixels_ = std::move(other.pixels_);
  other.pixels_.clear();
  other.width_ = other.height_ = 0;
  other.Touch();
}

CDIB32& CDIB32::operator=(const CDIB32& other) {
  if (this == &other) return *this;
  LoseWatcher();
  width_ = other.width_;
  height_ = other.height_;
  pixels_ = other.pixels_;
  colorKey_ = other.colorKey_;
  hasAlpha_ = other.hasAlpha_;
  Touch();
  return *this;
}

CDIB32& CDIB32::operator=(CDIB32&& other) noexcept {
  if (this == &other) return *this;
  LoseWatcher();
  other.LoseWatcher();
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  pixels_ = std::move(other.pixels_);
  other.pixels_.clear();
  colorKey_ = other.colorKey_;
  hasAlpha_ = other.hasAlpha_;
  Touch();
  other.Touch();
  return *this;
}

CDIB32::~CDIB32() { LoseWatcher(); }

void CDIB32::Touch() { generation_ = NextGeneration(); }

void CDIB32::LoseWatcher() {
  // The field is cleared before the call, so a nested call finds null and the recorder is told
  // once.
  if (IDrawRecorder* watcher = std::exchange(watcher_, nullptr)) watcher->SourceGone(this);
}

std::uint32_t* CDIB32::GetPtr() {
  // Held operations must reach the pixels before the caller writes, or they would later cover the
  // new values. The generation changes even if the caller only reads, since writes through the
  // pointer go unseen.
  if (recorder_) recorder_->DrawPending();
  Touch();
  return pixels_.data();
}

int CDIB32::CreateSurface(int width, int height) {
  Release();
  if (width <= 0 || height <= 0) return -1;
  try {
    // Widening before multiplying keeps the product out of int, where 65536 x 65536 would
    // overflow. The size fields are set only after this succeeds, so a failure leaves 0 x 0.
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
  LoseWatcher();
  Touch();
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
  GetPtr()[static_cast<std::size_t>(y) * width_ + x] = colour;
}

void CDIB32::Clear(std::uint32_t colour) { FillRect(RECT{0, 0, width_, height_}, colour); }

void CDIB32::FillRect(const RECT& rect, std::uint32_t colour) {
  const RECT clipped = IntersectRect(rect, RECT{0, 0, width_, height_});
  if (IsRectEmpty(clipped)) return;
  DrawOp op;
  op.to = clipped;
  op.colour = colour;
  Perform(op);
}

void CDIB32::Adopt(int width, int height, std::vector<std::uint32_t>&& pixels) {
  // Release resets the alpha flag, so it is saved across the call.
  const bool hasAlpha = hasAlpha_;
  Release();
  hasAlpha_ = hasAlpha;
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return;
  pixels_ = std::move(pixels);
  width_ = width;
  height_ = height;
}
