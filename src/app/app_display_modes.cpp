// CApp's display modes: the skin-shaped window, the window covering the
// desktop and the full-screen sizes with their fallback chain.
#include "app/app.h"
#include "app/full_screen_chain.h"
#include "app/my_region_hook.h"
#include "kit/app/message_box.h"
#include "kit/display/direct_draw.h"
#include "kit/surface/dib32.h"
#include "kit/text/translated_text.h"
#include "kit/window/main_window.h"

// Returns 0 on success. For modes other than 0 and 1, mode is also an output: the chain may settle
// on another size, and ChangeResolution writes back the mode in use. When it fails, the return
// comes before EnterDesktopMode, so the region hook and the topmost state stay as they were.
int CApp::SetDisplayMode(int& mode) {
  if (mode == 0) {
    const int result = EnterWindowMode();
    Window()->SetTopmost(false);
    return result;
  }
  if (mode == 1) {
    EnterDesktopMode(false);
    Window()->SetTopmost(true);
    return 0;
  }
  if (const int result = ChangeResolution(mode)) return result;
  EnterDesktopMode(true);
  Window()->SetTopmost(false);
  return 0;
}

// Needs player_: the window takes its size from the main plane, and the new hook has its
// rectangles before it replaces the old one.
int CApp::EnterWindowMode() {
  const CDIB32& plane = player_->MainPlane();
  auto hook = std::make_unique<CMyRegionHook>(Window(), plane);
  hook->dragRect = player_->WindowRect();
  hook->excludeRects = player_->ControlRects();
  regionHook_ = std::move(hook);
  display_->ChangeDisplay(plane.GetWidth(), plane.GetHeight(), false);
  display_->RecreateBuffers();
  return 0;
}

int CApp::EnterDesktopMode(bool afterResolutionChange) {
  // A skin's shape would cut holes in the desktop-wide picture, so the hook goes and one full
  // rectangle becomes the shape.
  regionHook_.reset();
  const POINT screen = Window()->GetScreenSize();
  Window()->SetShape({RECT{0, 0, screen.x, screen.y}});
  if (!afterResolutionChange) {
    // Where the program cannot place its window, only the window system's
    // full screen covers the desktop.
    const bool placed = Window()->CanPlaceWindows();
    display_->ChangeDisplay(screen.x, screen.y, !placed);
    if (placed) Window()->MoveTo(0, 0);
  } else {
    // The chain has already set the display size here, so no ChangeDisplay is needed.
    Window()->ShowCursorState(true);
  }
  display_->RecreateBuffers();
  return 0;
}

int CApp::ChangeResolution(int& mode) {
  if (full_screen_chain::Resolve(*display_, mode) == 0) return 0;
  message_box::ShowError(Translate("Application", "Error"),
                         Translate("Application", "The screen resolution could not be changed."));
  return 1;
}
