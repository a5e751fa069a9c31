/*
 * Shows a scrolling section of the host's playlist and keeps a selection that clicks, keys and a
 * change of the current entry all move. HitTest notes the row under the mouse and OnClick acts on
 * it, so the hit test has to come first. Keys and the wheel may leave the scroll offset outside
 * the list; DrawState brings it back into range through FirstShown before it asks the host for
 * rows.
 */
#include "skin/playlist_rows_listener.h"

#include <algorithm>

#include "kit/image/text_painter.h"
#include "kit/window/keys.h"
#include "skin/control_host.h"
#include "skin/draw_part.h"

namespace {

// Pixel offsets into record 1; kColours is their count, so it stays last.
enum Colour { kText, kPlayingText, kSelection, kColours };

}  // namespace

bool CPlaylistRowsListener::HitTest(int x, int y) {
  const PartRecord& box = Record(0);
  const bool inside = x >= 0 && y >= 0 && x < box.width && y < box.height;
  pointed_ = inside ? y / kRowHeight : -1;
  return inside;
}

void CPlaylistRowsListener::OnClick() {
  const int entry = first_ + pointed_;
  if (!Host() || pointed_ < 0 || entry >= Host()->GetPlaylistSize()) return;
  const auto now = std::chrono::steady_clock::now();
  if (entry == selected_ && now - selectedAt_ <= kSecondClick) Host()->PlayPlaylistEntry(entry);
  selected_ = entry;
  selectedAt_ = now;
}

bool CPlaylistRowsListener::OnKey(int key) {
  const int size = Host() ? Host()->GetPlaylistSize() : 0;
  if (size == 0 || (key != VK_UP && key != VK_DOWN && key != VK_RETURN && key != VK_DELETE)) return false;
  // With no valid selection, Up or Down selects the first entry, while Enter and Delete are
  // consumed without effect.
  if (selected_ < 0 || selected_ >= size) {
    selected_ = key == VK_UP || key == VK_DOWN ? 0 : -1;
    return true;
  }
  if (key == VK_RETURN) Host()->PlayPlaylistEntry(selected_);
  if (key == VK_DELETE) {
    Host()->RemovePlaylistEntry(selected_);
    // The size is asked again after the removal: deleting entry 4 of 5 selects entry 3, and
    // deleting the only entry gives -1.
    selected_ = std::min(selected_, Host()->GetPlaylistSize() - 1);
  }
  if (key == VK_UP || key == VK_DOWN) selected_ = std::clamp(selected_ + (key == VK_UP ? -1 : 1), 0, size - 1);
  first_ = std::clamp(first_, selected_ - shown_ + 1, std::max(selected_, 0));
  return true;
}

bool CPlaylistRowsListener::OnWheel(int notches) {
  if (!Host() || Host()->GetPlaylistSize() == 0) return false;
  first_ -= notches * kWheelRows;  // clamped when drawn
  return true;
}

// Needs a host, which DrawState checks. Scrolls to the current entry only when it changes, so
// scrolling by wheel is not undone at the next frame.
int CPlaylistRowsListener::FirstShown(int rows) {
  const int size = Host()->GetPlaylistSize();
  const int current = Host()->GetPlaylistCurrent();
  if (current != followed_) {
    followed_ = current;
    if (current >= 0) selected_ = current;
    // With 5 rows from entry 0, current entry 9 gives 5; entry 2 above the view gives -2, which
    // the clamp below makes 0.
    if (current >= 0 && (current < first_ || current >= first_ + rows)) first_ = current - rows + 1;
  }
  first_ = std::clamp(first_, 0, std::max(size - rows, 0));
  return first_;
}

int CPlaylistRowsListener::DrawState(CDIB32* target, int x, int y, bool, bool) {
  const PartRecord& box = Record(0);
  DrawPart(target, planeLoader_.get(), box, box, x, y);
  const PartRecord& colours = Record(1);
  CDIB32* palette = PlaneOf(planeLoader_.get(), colours);
  // A box lower than one row ends here, so shown_ is at least 1 below.
  if (!target || !Host() || !palette || colours.width < kColours || box.height < kRowHeight) return 0;
  const auto colour = [&](Colour which) { return palette->GetPixel(colours.srcX + which, colours.srcY) & 0xFFFFFFu; };
  shown_ = box.height / kRowHeight;
  const int first = FirstShown(shown_);
  const std::vector<PlaylistRow> rows = Host()->GetPlaylistRows(first, shown_);
  if (selected_ >= Host()->GetPlaylistSize()) selected_ = -1;  // the entry went
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const PlaylistRow& row = rows[i];
    const int top = y + i * kRowHeight;
    if (first + i == selected_) target->FillRect({x, top, x + box.width, top + kRowHeight}, colour(kSelection));
    const RECT line{x + 2, top, x + box.width - 2, top + kRowHeight};
    const TextLook look{"Sans", kTextSize, colour(row.current ? kPlayingText : kText), true};
    const std::string length = LengthText(row.lengthMs);
    const int lengthWidth = length.empty() ? 0 : TextWidth(length, look) + 6;
    PaintText(*target, line, length, look, true);
    PaintText(*target, {line.left, line.top, line.right - lengthWidth, line.bottom},
              std::to_string(first + i + 1) + ". " + row.title, look, false);
  }
  return 0;
}
