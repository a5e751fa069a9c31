/*
 * Draws the controls whose picture follows the player's state. Each DrawState asks the host or the
 * control row for the current state, turns it into a record or a shifted source rectangle, and
 * draws that. Since the state is read anew at every draw, little is kept between frames: the
 * clock's display mode, and the text with its scroll position.
 */
#include "skin/picture_listeners.h"

#include <algorithm>

#include "skin/draw_part.h"
#include "skin/glyph_font.h"

int CPlayStateMarkListener::DrawState(CDIB32* target, int x, int y, bool, bool) {
  if (!Host()) return 0;
  const TransportFlags transport = Host()->GetTransport();
  const int state = transport.IsPlaying() ? 0 : transport.active && transport.paused ? 1 : 2;
  const PartRecord& record = Record(state);
  DrawPart(target, planeLoader_.get(), record, record, x, y);
  return 0;
}

bool CClockDigitsListener::HitTest(int x, int y) {
  // x, y are from the first part's place; each part lies at its own.
  const PartRecord& first = Record(0);
  for (int part = 0; part < 5; ++part) {
    const PartRecord& r = Record(part);
    if (!r.defined) continue;
    const int left = r.x - first.x, top = r.y - first.y;
    if (x >= left && x < left + r.width && y >= top && y < top + r.height) return true;
  }
  return false;
}

void CClockDigitsListener::DrawDigit(CDIB32* target, int part, int digit) {
  PartRecord glyph = Record(part);
  if (!glyph.defined) return;
  // The key record is copied before the shift, so every digit uses that of glyph 0. With glyphs 9
  // pixels wide, digit 7 is taken 63 pixels further right.
  const PartRecord key = glyph;
  const int dx = digit * glyph.width;
  glyph.srcX += dx;
  glyph.srcRect.left += dx;
  glyph.srcRect.right += dx;
  DrawPart(target, planeLoader_.get(), glyph, key, glyph.x, glyph.y);
}

int CClockDigitsListener::DrawState(CDIB32* target, int, int, bool, bool) {
  if (!Host() || !Host()->GetTransport().active) return 0;
  const int position = std::max(Host()->GetPosition(), 0);
  // The clamp keeps the time left at 0 when the length is unknown or already passed.
  const int ms = showsLeft_ ? std::max(Host()->GetLength() - position, 0) : position;
  // 754000 ms gives 12 and 34. Minutes have two digits, so they start again at 0 after 99.
  const int minutes = ms / 60000 % 100, seconds = ms / 1000 % 60;
  if (showsLeft_) DrawPart(target, planeLoader_.get(), Record(0), Record(0), Record(0).x, Record(0).y);
  if (minutes >= 10) DrawDigit(target, 1, minutes / 10);
  DrawDigit(target, 2, minutes % 10);
  DrawDigit(target, 3, seconds / 10);
  DrawDigit(target, 4, seconds % 10);
  return 0;
}

int CTextListener::DrawState(CDIB32* target, int x, int y, bool, bool) {
  const PartRecord& box = Record(0);
  const PartRecord& font = Record(1);
  DrawPart(target, planeLoader_.get(), box, box, x, y);
  CDIB32* glyphs = PlaneOf(planeLoader_.get(), font);
  const int glyphWidth = font.width / kFontColumns, glyphHeight = font.height / kFontRows;
  const ControlRow* row = GetControl();
  // The box is already drawn by now, so it shows even when there is no text to put in it. The
  // glyph size check also keeps the step of the loop below above zero.
  if (!Host() || !row || !row->text || !glyphs || !target || glyphWidth <= 0 || glyphHeight <= 0) return 0;
  const std::string shown = row->text(*Host());
  // A changed text starts again from its beginning instead of at the old text's offset.
  if (shown != shown_) {
    shown_ = shown;
    scroll_ = 0;
  }
  std::u32string text = DecodeUtf8(shown);
  const bool scrolls = static_cast<int>(text.size()) * glyphWidth > box.width;
  // The gap is added after the width test, so it cannot itself make a fitting text scroll.
  if (scrolls) text += U"  ***  ";
  const int width = static_cast<int>(text.size()) * glyphWidth;
  if (width == 0) return 0;
  if (scrolls) scroll_ = (scroll_ + 1) % width;
  // Each glyph opaque, clipped to the box; a scrolling text comes round.
  for (int start = -scroll_; start < box.width; start += width) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const int left = start + static_cast<int>(i) * glyphWidth;
      if (left + glyphWidth <= 0 || left >= box.width) continue;
      const RECT glyph = GlyphCell(text[i], glyphWidth, glyphHeight);
      RECT cell{glyph.left + font.srcX, glyph.top + font.srcY, glyph.right + font.srcX, glyph.bottom + font.srcY};
      // A 5 pixel glyph at left = -2 loses its first 2 columns and is drawn at the box's edge.
      const int cutLeft = std::max(0, -left), cutRight = std::max(0, left + glyphWidth - box.width);
      cell.left += cutLeft;
      cell.right -= cutRight;
      cell.bottom = cell.top + std::min(glyphHeight, box.height);
      target->BltFast(*glyphs, x + left + cutLeft, y, &cell);
    }
    if (!scrolls) break;
  }
  return 0;
}

int CBarsListener::DrawState(CDIB32* target, int x, int y, bool, bool) {
  const PartRecord& first = Record(0);
  CDIB32* plane = PlaneOf(planeLoader_.get(), first);
  const ControlRow* row = GetControl();
  if (!Host() || !row || !row->level || !plane || first.height <= 0) return 0;
  const int count = std::max(1, (plane->GetHeight() - first.srcY) / first.height);
  // Each picture stands for an equal stretch of the level, the last for its end.
  const double level = std::clamp(row->level(*Host()), 0.0, 1.0);
  // A picture 280 high with bars of 10 from the top holds 28; level 0.5 gives 13.5, cut to 13, so
  // dy is 130. The small addend keeps a product such as 28.999999999999996 from dropping to 28.
  const int dy = static_cast<int>(level * (count - 1) + 1e-9) * first.height;
  PartRecord bar = first;
  bar.srcY += dy;
  bar.srcRect.top += dy;
  bar.srcRect.bottom += dy;
  DrawPart(target, planeLoader_.get(), bar, bar, x, y);
  return 0;
}

int CIndicatorListener::DrawState(CDIB32* target, int x, int y, bool, bool) {
  const PartRecord& record = Record(IsChecked() ? 1 : 0);
  DrawPart(target, planeLoader_.get(), record, record, x, y);
  return 0;
}
