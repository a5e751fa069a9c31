#include "skin/playlist_rows_listener.h"

#include "kit/image/text_painter.h"
#include "skin/control_host.h"
#include "skin/draw_part.h"

int CPlaylistRowsListener::DrawState(CDIB32* target, int x, int y, bool, bool) {
  const PartRecord& box = Record(0);
  DrawPart(target, planeLoader_.get(), box, box, x, y);
  const PartRecord& colours = Record(1);
  CDIB32* palette = PlaneOf(planeLoader_.get(), colours);
  if (!target || !Host() || !palette || colours.width < 2 || box.height < kRowHeight) return 0;
  const std::uint32_t normal = palette->GetPixel(colours.srcX, colours.srcY) & 0xFFFFFFu;
  const std::uint32_t current = palette->GetPixel(colours.srcX + 1, colours.srcY) & 0xFFFFFFu;
  const std::vector<PlaylistRow> rows = Host()->GetPlaylistRows(0, box.height / kRowHeight);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PlaylistRow& row = rows[i];
    const int top = y + static_cast<int>(i) * kRowHeight;
    const RECT line{x + 2, top, x + box.width - 2, top + kRowHeight};
    const TextLook look{"Sans", kTextSize, row.current ? current : normal, true};
    const std::string length = LengthText(row.lengthMs);
    const int lengthWidth = length.empty() ? 0 : TextWidth(length, look) + 6;
    PaintText(*target, line, length, look, true);
    PaintText(*target, {line.left, line.top, line.right - lengthWidth, line.bottom},
              std::to_string(i + 1) + ". " + row.title, look, false);
  }
  return 0;
}
