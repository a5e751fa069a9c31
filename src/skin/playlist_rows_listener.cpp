#include "skin/playlist_rows_listener.h"

#include "kit/image/text_painter.h"
#include "skin/control_host.h"
#include "skin/draw_part.h"

namespace {

enum Colour { kText, kPlayingText, kSelection, kColours };

}  // namespace

bool CPlaylistRowsListener::HitTest(int x, int y) {
  const PartRecord& box = Record(0);
  const bool inside = x >= 0 && y >= 0 && x < box.width && y < box.height;
  pointed_ = inside ? y / kRowHeight : -1;
  return inside;
}

void CPlaylistRowsListener::OnClick() {
  if (!Host() || pointed_ < 0 || pointed_ >= Host()->GetPlaylistSize()) return;
  const auto now = std::chrono::steady_clock::now();
  if (pointed_ == selected_ && now - selectedAt_ <= kSecondClick)
    Host()->PlayPlaylistEntry(selected_);
  selected_ = pointed_;
  selectedAt_ = now;
}

int CPlaylistRowsListener::DrawState(CDIB32* target, int x, int y, bool, bool) {
  const PartRecord& box = Record(0);
  DrawPart(target, planeLoader_.get(), box, box, x, y);
  const PartRecord& colours = Record(1);
  CDIB32* palette = PlaneOf(planeLoader_.get(), colours);
  if (!target || !Host() || !palette || colours.width < kColours || box.height < kRowHeight) return 0;
  const auto colour = [&](Colour which) { return palette->GetPixel(colours.srcX + which, colours.srcY) & 0xFFFFFFu; };
  const std::vector<PlaylistRow> rows = Host()->GetPlaylistRows(0, box.height / kRowHeight);
  if (selected_ >= Host()->GetPlaylistSize()) selected_ = -1;  // the entry went
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const PlaylistRow& row = rows[i];
    const int top = y + i * kRowHeight;
    if (i == selected_) target->FillRect({x, top, x + box.width, top + kRowHeight}, colour(kSelection));
    const RECT line{x + 2, top, x + box.width - 2, top + kRowHeight};
    const TextLook look{"Sans", kTextSize, colour(row.current ? kPlayingText : kText), true};
    const std::string length = LengthText(row.lengthMs);
    const int lengthWidth = length.empty() ? 0 : TextWidth(length, look) + 6;
    PaintText(*target, line, length, look, true);
    PaintText(*target, {line.left, line.top, line.right - lengthWidth, line.bottom},
              std::to_string(i + 1) + ". " + row.title, look, false);
  }
  return 0;
}
