// CDIB32's blits: clip once, then walk the rows with the pitch.
#include <cstring>

#include "kit/surface/blit_clip.h"
#include "kit/surface/dib32.h"
#include "kit/surface/pixel_rows.h"

void CDIB32::BltFast(const CDIB32& src, int x, int y, const RECT* srcRect) {
  BlitSpan span;
  if (!ClipBlit(src.width_, src.height_, width_, height_, x, y, srcRect, span)) return;
  const std::size_t bytes = static_cast<std::size_t>(span.width) * 4;
  const bool upwards = &src == this && span.dstY > span.srcY;  // overlapping rows of one surface
  for (int row = 0; row < span.height; ++row) {
    const int r = upwards ? span.height - 1 - row : row;
    std::memmove(RowOf(span.dstY + r) + span.dstX, src.RowOf(span.srcY + r) + span.srcX, bytes);
  }
}

void CDIB32::BltKeyed(const CDIB32& src, int x, int y, const RECT* srcRect) {
  BlitSpan span;
  if (!ClipBlit(src.width_, src.height_, width_, height_, x, y, srcRect, span)) return;
  for (int row = 0; row < span.height; ++row)
    pixel_rows::CopyKeyed(RowOf(span.dstY + row) + span.dstX, src.RowOf(span.srcY + row) + span.srcX,
                          span.width, src.colorKey_);
}

void CDIB32::BltAlpha(const CDIB32& src, int x, int y, const RECT* srcRect) {
  BlitSpan span;
  if (!ClipBlit(src.width_, src.height_, width_, height_, x, y, srcRect, span)) return;
  for (int row = 0; row < span.height; ++row)
    pixel_rows::BlendAlpha(RowOf(span.dstY + row) + span.dstX, src.RowOf(span.srcY + row) + span.srcX,
                           span.width);
}

void CDIB32::Blt(const CDIB32& src, int x, int y, const RECT* srcRect) {
  if (src.hasAlpha_)
    BltAlpha(src, x, y, srcRect);
  else
    BltKeyed(src, x, y, srcRect);
}

void CDIB32::BltStretch(const CDIB32& src, const RECT& dstRect, const RECT* srcRect) {
  const RECT whole{0, 0, src.width_, src.height_};
  const RECT from = IntersectRect(srcRect ? *srcRect : whole, whole);
  const RECT to = IntersectRect(dstRect, RECT{0, 0, width_, height_});
  if (IsRectEmpty(from) || IsRectEmpty(to) || IsRectEmpty(dstRect)) return;
  const std::int64_t dstWidth = std::int64_t{dstRect.right} - dstRect.left;
  const std::int64_t dstHeight = std::int64_t{dstRect.bottom} - dstRect.top;
  for (int y = to.top; y < to.bottom; ++y) {
    const int sy = from.top + static_cast<int>((y - std::int64_t{dstRect.top}) * from.Height() / dstHeight);
    const std::uint32_t* srcRow = src.RowOf(sy);
    std::uint32_t* dstRow = RowOf(y);
    for (int x = to.left; x < to.right; ++x)
      dstRow[x] = srcRow[from.left + static_cast<int>((x - std::int64_t{dstRect.left}) * from.Width() / dstWidth)];
  }
}
