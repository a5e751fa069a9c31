// CDIB32's blits and fills: clip once into an operation, then either hand
// it to the recorder or carry it out, walking the rows with the pitch.
#include <algorithm>
#include <cstring>

#include "kit/surface/blit_clip.h"
#include "kit/surface/dib32.h"
#include "kit/surface/pixel_rows.h"

namespace {
// Blits become DrawOps that own no pixels, only a pointer to the source and its generation at the
// time of the call. Perform draws an operation at once or passes it to the recorder, which can
// carry it out later through Draw with a clip of its own. Draw narrows the area once more, and the
// row functions then index without further checks, so they rely on that area and on the source
// still having its pixels.
DrawOp SpanOp(DrawOp::Kind kind, const CDIB32& src, const BlitSpan& span, std::uint32_t colour) {
  DrawOp op;
  op.kind = kind;
  op.source = &src;
  op.generation = src.Generation();
  op.from = {span.srcX, span.srcY, span.srcX + span.width, span.srcY + span.height};
  op.to = {span.dstX, span.dstY, span.dstX + span.width, span.dstY + span.height};
  op.colour = colour;
  return op;
}
}  // namespace

void CDIB32::BltFast(const CDIB32& src, int x, int y, const RECT* srcRect) {
  BlitSpan span;
  if (ClipBlit(src.width_, src.height_, width_, height_, x, y, srcRect, span))
    Perform(SpanOp(DrawOp::Kind::kCopy, src, span, 0));
}

void CDIB32::BltKeyed(const CDIB32& src, int x, int y, const RECT* srcRect) {
  BlitSpan span;
  // The key is copied into the operation, so a later SetColorKey on the source does not alter a
  // blit already recorded.
  if (ClipBlit(src.width_, src.height_, width_, height_, x, y, srcRect, span))
    Perform(SpanOp(DrawOp::Kind::kKeyed, src, span, src.colorKey_));
}

void CDIB32::BltAlpha(const CDIB32& src, int x, int y, const RECT* srcRect) {
  BlitSpan span;
  if (ClipBlit(src.width_, src.height_, width_, height_, x, y, srcRect, span))
    Perform(SpanOp(DrawOp::Kind::kAlpha, src, span, 0));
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
  DrawOp op;
  op.kind = DrawOp::Kind::kStretch;
  op.source = &src;
  op.generation = src.generation_;
  op.from = from;
  // The destination goes in unclipped because the scale is derived from its full size; Draw cuts
  // it to the surface.
  op.to = dstRect;
  Perform(op);
}

void CDIB32::Perform(const DrawOp& op) {
  if (!recorder_) {
    Draw(op, RECT{0, 0, width_, height_});
    return;
  }
  // The source learns its recorder before the operation is held, so freeing or replacing its
  // pixels reaches SourceGone.
  if (op.source) op.source->watcher_ = recorder_;
  recorder_->Record(op);
}

void CDIB32::Draw(const DrawOp& op, const RECT& clip) {
  const RECT area = IntersectRect(IntersectRect(op.to, clip), RECT{0, 0, width_, height_});
  if (IsRectEmpty(area)) return;
  // An empty area has already returned, so drawing nothing keeps the generation. GetPtr is avoided
  // on this path, as it would call back into the recorder.
  Touch();
  if (op.kind == DrawOp::Kind::kFill) {
    for (int y = area.top; y < area.bottom; ++y) std::fill(RowOf(y) + area.left, RowOf(y) + area.right, op.colour);
  } else if (op.kind == DrawOp::Kind::kStretch) {
    StretchRows(op, area);
  } else if (op.kind == DrawOp::Kind::kFocusRing) {
    FocusDots(op, area);
  } else {
    DrawRows(op, area);
  }
}

// One source pixel for each target pixel of the area, at the same offset
// from the operation's corners.
void CDIB32::DrawRows(const DrawOp& op, const RECT& area) {
  const CDIB32& src = *op.source;
  // Clipping on the target shifts the source by the same amount: with from.left 10, to.left 100
  // and area.left 120, reading starts at column 30.
  const int srcX = op.from.left + area.left - op.to.left, srcY = op.from.top + area.top - op.to.top;
  const std::size_t width = static_cast<std::size_t>(area.Width());
  // When a surface is copied onto itself further down, the last row goes first. Moving rows 0 to 9
  // down by 2 from the top would overwrite row 2 before it was read.
  const bool upwards = &src == this && area.top > srcY;  // overlapping rows of one surface
  for (int row = 0; row < area.Height(); ++row) {
    const int r = upwards ? area.Height() - 1 - row : row;
    std::uint32_t* out = RowOf(area.top + r) + area.left;
    const std::uint32_t* in = src.RowOf(srcY + r) + srcX;
    // Source and target may overlap within one row of the same surface, which memmove allows and
    // memcpy does not.
    if (op.kind == DrawOp::Kind::kCopy) std::memmove(out, in, width * 4);
    else if (op.kind == DrawOp::Kind::kKeyed) pixel_rows::CopyKeyed(out, in, width, op.colour);
    else pixel_rows::BlendAlpha(out, in, width);
  }
}

void CDIB32::StretchRows(const DrawOp& op, const RECT& area) {
  const CDIB32& src = *op.source;
  const RECT& from = op.from;
  const RECT& dstRect = op.to;
  // The destination may reach far outside the surface, so its extent and the products below are
  // computed in 64 bits.
  const std::int64_t dstWidth = std::int64_t{dstRect.right} - dstRect.left;
  const std::int64_t dstHeight = std::int64_t{dstRect.bottom} - dstRect.top;
  for (int y = area.top; y < area.bottom; ++y) {
    // The offset is below dstHeight, so the truncated quotient stays below the source height: 4
    // rows stretched to 10 give row 1 at offset 3 and row 3 at offset 9.
    const int sy = from.top + static_cast<int>((y - std::int64_t{dstRect.top}) * from.Height() / dstHeight);
    const std::uint32_t* srcRow = src.RowOf(sy);
    std::uint32_t* dstRow = RowOf(y);
    for (int x = area.left; x < area.right; ++x)
      dstRow[x] = srcRow[from.left + static_cast<int>((x - std::int64_t{dstRect.left}) * from.Width() / dstWidth)];
  }
}
