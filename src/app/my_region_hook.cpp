/*
 * The drag rectangle is tested first, then any excluded rectangle can veto the point.
 */
#include "app/my_region_hook.h"

bool CMyRegionHook::IsDragPos(POINT point) {
  if (!PtInRect(dragRect, point)) return false;
  if (!excludeRects) return true;
  for (const RECT& rect : *excludeRects)
    if (PtInRect(rect, point)) return false;
  return true;
}
