// CDirectDraw: the display of the main window. It owns the 32-bit back
// buffer the player draws into and the screen plane the window shows, and
// switches between a window of a given client size and full screen.
//
// Display changes: BeginChangeDisplay, then TestDisplayMode for each
// candidate (the first one that can be set wins, later tests are
// ignored), then EndChangeDisplay applies it. The screen's own mode is
// never changed: full screen shows the logical picture scaled to the
// whole screen, keeping its aspect, so a full-screen size can be set when
// it fits the screen at the screen's depth (0 = the current depth).
//
// Present: every layer draws over the back buffer, which is then copied to
// the screen plane, with the colour key when transparent presentation is
// on; only the changed part of the window is repainted. The window paints
// the screen plane straight from its pixels (CMainWindow::SetPicture).
// Drawing on the back buffer is deferred to the present, which draws,
// copies and repaints only the rectangles whose drawing changed since the
// last frame (CFrameJournal): a frame in which nothing moved costs none of
// it.
//
// UI thread only.
#pragma once

#include "kit/display/frame_journal.h"
#include "kit/display/plane.h"

class CMainWindow;

class CDirectDraw {
 public:
  struct DisplayMode {
    int width = 0;
    int height = 0;
    bool fullScreen = false;
    int depth = 0;  // bits per pixel; 0 = no mode in effect
  };

  explicit CDirectDraw(CMainWindow* window);
  ~CDirectDraw();
  CDirectDraw(const CDirectDraw&) = delete;
  CDirectDraw& operator=(const CDirectDraw&) = delete;

  // Page flipping in full screen: kept for the callers' sake; presenting
  // is the same either way here.
  void SetFlipMode(bool flip) { flipMode_ = flip; }
  void BeginChangeDisplay();
  // 0 = this mode will be set (or an earlier test already won: ignored).
  int TestDisplayMode(int width, int height, bool fullScreen = false, int depth = 0);
  // Applies the winning mode: 0. Nothing won: -1, and no mode is in effect
  // until the next change (GetDisplayMode reports depth 0).
  int EndChangeDisplay();
  // Switches straight to a window of this client size or to full screen.
  int ChangeDisplay(int width, int height, bool fullScreen);
  // Back to the last window size that was in effect.
  int RestoreWindow();
  DisplayMode GetDisplayMode() const { return mode_; }
  // Back buffer and screen plane at the logical size of the current mode.
  int RecreateBuffers();

  CPlane* GetBackBuffer() { return &backBuffer_; }
  CPlane* GetScreenPlane() { return &screenPlane_; }
  void SetColorKey(std::uint32_t key);
  void SetTransparentPresent(bool on);
  void SetLayerDrawing(bool on) { layersOn_ = on; }
  int Present();

  CMainWindow* GetWindow() const { return window_; }

 private:
  bool Fits(int width, int height, bool fullScreen, int depth) const;
  int Apply(const DisplayMode& mode);

  CMainWindow* window_;
  CPlane backBuffer_;
  CFrameJournal journal_{backBuffer_};  // after the buffer it records
  CPlane screenPlane_;
  bool showing_ = false;  // the window paints screenPlane_
  DisplayMode mode_;
  DisplayMode lastWindow_;
  DisplayMode pending_;
  bool changing_ = false;
  bool flipMode_ = false;
  bool transparent_ = false;
  bool layersOn_ = true;
};
