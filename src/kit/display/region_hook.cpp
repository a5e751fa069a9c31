/*
 * Shapes a window after a picture and moves it with the mouse. A press stores the cursor's offset
 * from the window's corner, and each move subtracts it from the cursor's screen position.
 */
#include "kit/display/region_hook.h"

#include "kit/window/main_window.h"

namespace {
// Client coordinates are signed 16-bit values in the parameter.
POINT PointOf(LPARAM lParam) {
  // The casts keep the sign: a low word of 0xFFFF becomes -1, not 65535.
  return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}
}  // namespace

CRegionHook::CRegionHook(CMainWindow* window, const CDIB32& picture) : window_(window), region_(picture) {
  window_->SetShape(region_.GetRects());
  window_->AddHook(this);
}

CRegionHook::~CRegionHook() { window_->RemoveHook(this); }

LRESULT CRegionHook::WndProc(HWND, UINT message, WPARAM, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN: {
      // When StartSystemMove returns true, the manual drag below is not started.
      if (!IsDragPos(PointOf(lParam)) || window_->StartSystemMove()) break;
      const POINT cursor = window_->GetLastEventScreenPos();
      const RECT frame = window_->GetScreenRect();
      grab_ = {cursor.x - frame.left, cursor.y - frame.top};
      dragging_ = true;
      break;
    }
    case WM_MOUSEMOVE:
      if (dragging_) {
        const POINT cursor = window_->GetLastEventScreenPos();
        window_->MoveTo(cursor.x - grab_.x, cursor.y - grab_.y);
      }
      break;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      dragging_ = false;
      break;
    default:
      break;
  }
  return 0;
}
