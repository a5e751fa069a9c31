/*
 * Draws times from strips of equally wide glyphs. Each Draw reads three consecutive records from
 * the part table, so positions changed there show in the next frame; DrawTime then turns
 * milliseconds into five glyph numbers and DrawGlyph copies them cell by cell.
 */
#include "skin/player_digit.h"

#include "skin/draw_part.h"

void CPlayerDigit::SetPartTable(PartTable* table, int basePart) {
  partTable_ = table;
  basePart_ = basePart;
}

PartRecord CPlayerDigit::GetPart(int i) { return RecordAt(partTable_, basePart_ + i); }

CDIB32* CPlayerDigit::GetPlane(int i) { return PlaneOf(planeLoader_.get(), GetPart(i)); }

// srcRect frames glyph 0. With a width of 9, glyph 4 is read 36 pixels further right and cell 2
// lands 18 pixels right of record.x.
void CPlayerDigit::DrawGlyph(CDIB32* target, CDIB32& plane, const PartRecord& record, int glyph, int cell) {
  const int w = record.srcRect.Width();
  RECT source = record.srcRect;
  source.left += glyph * w;
  source.right += glyph * w;
  target->Blt(plane, record.x + cell * w, record.y, &source);
}

void CPlayerDigit::DrawTime(CDIB32* target, const PartRecord& record, int ms) {
  CDIB32* plane = PlaneOf(planeLoader_.get(), record);
  if (!plane) return;
  if (!plane->HasAlpha()) plane->SetColorKeyAt(record.srcRect.left, record.srcRect.top);
  // A negative time (the media could not tell) shows as 00:00, so no glyph
  // outside the strip is ever read.
  if (ms < 0) ms = 0;
  // 125000 ms gives 2 minutes and 5 seconds, so the glyphs are 0, 2, 10, 0, 5 and the display
  // reads 02:05.
  const int minutes = ms / 60000 % 60;
  const int seconds = ms / 1000 % 60;
  const int glyphs[5] = {minutes / 10, minutes % 10, 10, seconds / 10, seconds % 10};
  for (int cell = 0; cell < 5; ++cell) DrawGlyph(target, *plane, record, glyphs[cell], cell);
}

int CPlayerDigit::Draw(CDIB32* target) {
  if (!target) return 0;
  const PartRecord positionPart = GetPart(0);
  const PartRecord lengthPart = GetPart(1);
  const PartRecord separator = GetPart(2);
  if (positionPart.defined) DrawTime(target, positionPart, position);
  if (lengthPart.defined) DrawTime(target, lengthPart, length);
  if (separator.defined) {
    if (CDIB32* plane = PlaneOf(planeLoader_.get(), separator)) DrawGlyph(target, *plane, separator, 11, 0);
  }
  return 0;
}
