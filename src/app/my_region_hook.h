// CMyRegionHook: the window-mode region hook with the program's drag rule:
// a drag starts only inside dragRect and outside every excluded rectangle
// (the movie rectangle and the controls).
#pragma once

#include <vector>

#include "kit/display/region_hook.h"

class CMyRegionHook : public CRegionHook {
 public:
  using CRegionHook::CRegionHook;

  bool IsDragPos(POINT point) override;

  RECT dragRect;                               // client coordinates
  const std::vector<RECT>* excludeRects = nullptr;  // not owned; may be null
};
