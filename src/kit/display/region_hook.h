// CRegionHook: gives a window the shape of a picture (see CRegion) and
// lets the user drag the window by any point that IsDragPos accepts: a
// left press there starts the drag, moves keep the grabbed point under the
// cursor, the release or a loss of capture ends it. The hook joins the
// window's message chain when built and leaves it when destroyed; it
// never ends the chain.
// UI thread only.
#pragma once

#include "kit/base/rect.h"
#include "kit/display/region.h"
#include "kit/window/win_hook.h"

class CDIB32;
class CMainWindow;

class CRegionHook : public CWinHook {
 public:
  CRegionHook(CMainWindow* window, const CDIB32& picture);
  ~CRegionHook() override;
  CRegionHook(const CRegionHook&) = delete;
  CRegionHook& operator=(const CRegionHook&) = delete;

  LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  // Whether a left press at this client point starts a drag.
  virtual bool IsDragPos(POINT point) { return true; }
  bool IsDragging() const { return dragging_; }
  const CRegion& GetRegion() const { return region_; }

 private:
  CMainWindow* window_;
  CRegion region_;
  bool dragging_ = false;
  POINT grab_;  // the grabbed point relative to the window's top-left
};
