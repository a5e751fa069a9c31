// CMainWindow: the program's main window as the application and the
// display see it: a CWindow that can be sized, moved, shaped, kept on top
// and shown full screen, and that paints one picture, the display's
// screen plane. The kit's application makes it (over Qt); nothing above
// the kit sees more of the platform than this.
//
// Keys pressed while it has the keyboard arrive as WM_KEYDOWN, wheel turns
// over it as WM_MOUSEWHEEL (kit/window/keys.h).
//
// The window shows a logical picture: in a window it is the client area at
// its own size; in full screen the picture is scaled into the screen,
// keeping its aspect, and mouse positions are mapped back to it.
// UI thread only.
#pragma once

#include <vector>

#include "kit/base/rect.h"
#include "kit/window/window.h"

class CDIB32;
class CMouseEx;

class CMainWindow : public CWindow {
 public:
  // Client size in logical pixels; the window is a plain window again.
  virtual void SetClientSize(int width, int height) = 0;
  virtual void MoveTo(int x, int y) = 0;  // top-left on the screen
  // Hands the drag that the left button has just started to the window
  // system, which moves the window until the button is released; false
  // when it refuses (no window manager that can), and the caller moves the
  // window itself. The polled mouse sees the button released at once: the
  // window may never see that release.
  virtual bool StartSystemMove() = 0;
  virtual void CenterOnScreen() = 0;
  // Whether the window system lets the program place its window; where it
  // does not (Wayland), MoveTo and CenterOnScreen change nothing.
  virtual bool CanPlaceWindows() const = 0;
  // The window's shape: rectangles in client coordinates; none: no shape.
  virtual void SetShape(const std::vector<RECT>& rects) = 0;
  virtual void SetTopmost(bool topmost) = 0;
  // Covers the whole screen; the picture of this logical size is scaled
  // into it.
  virtual void ShowFullScreen(int width, int height) = 0;
  virtual int GetScreenDepth() const = 0;  // bits per pixel of the window's screen
  // The part of each screen that windows may use, in screen coordinates,
  // the primary screen first.
  virtual std::vector<RECT> GetScreenAreas() const = 0;

  // The picture the window paints (not owned; null: black), and repaints
  // of some rectangles of it (at once, together) or of all of it.
  virtual void SetPicture(const CDIB32* picture) = 0;
  virtual void Repaint(const std::vector<RECT>& logicalRects) = 0;
  virtual void RepaintAll() = 0;

  // The screen position of the last mouse event (no server round trip).
  virtual POINT GetLastEventScreenPos() const = 0;
  // The polled mouse that the window's mouse events feed; may be null.
  virtual void SetMouse(CMouseEx* mouse) = 0;
};
