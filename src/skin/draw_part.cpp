/*
 * Finds, draws and hit-tests a part of a skin image, for both the button and the slider listeners.
 */
#include "skin/draw_part.h"

CDIB32* PlaneOf(CPlaneLoaderBasePre* loader, const PartRecord& record) {
  return loader ? loader->GetPlane(record.imageNumber) : nullptr;
}

void DrawPart(CDIB32* target, CPlaneLoaderBasePre* loader, const PartRecord& record, const PartRecord& keyRecord,
              int x, int y) {
  CDIB32* plane = PlaneOf(loader, record);
  if (!target || !plane) return;
  // The colour key is set on the plane itself, which other parts may share, so it is set again
  // before each draw.
  if (!plane->HasAlpha()) plane->SetColorKeyAt(keyRecord.srcRect.left, keyRecord.srcRect.top);
  target->Blt(*plane, x, y, &record.srcRect);
}

bool HitsPart(CDIB32* plane, const PartRecord& record, int x, int y, bool pixelExact) {
  if (x < 0 || y < 0 || x >= record.srcRect.Width() || y >= record.srcRect.Height()) return false;
  if (!pixelExact || !plane->HasAlpha()) return true;
  // The top byte of a pixel is its alpha.
  return (plane->GetPixel(x + record.srcRect.left, y + record.srcRect.top) >> 24) != 0;
}
