// IAppServices: what the player, the media facade and the player window
// reach of the application object (CApp implements it; CHeadlessApp stands
// in for it without a screen). Keeping it this narrow lets everything
// above the kit run headless in tests.
// UI thread only.
#pragma once

#include <memory>
#include <string>

#include "kit/base/rect.h"
#include "kit/input/mouse.h"

class CMainWindow;
class CWindow;

class IAppServices {
 public:
  virtual ~IAppServices() = default;

  virtual int UpdateFrame() = 0;   // the player draws into the back buffer
  virtual int PresentFrame() = 0;  // the back buffer goes to the screen
  // 0 = done; may rewrite mode (0 window, 1 desktop, 2-4 full screen).
  virtual int SetDisplayMode(int& mode) = 0;
  virtual CWindow* GetMainWindow() const = 0;
  // The logical size of the current display: the window in modes 0 and 1,
  // the full-screen picture size in modes 2 to 4.
  virtual POINT GetDisplaySize() const = 0;
  // Moves the main window so that its top-left corner is at topLeft on
  // the screen, or as near to it as keeps the window on one screen.
  virtual void PlaceWindow(POINT topLeft) = 0;
  // Asks the kit to close the application (the menu's exit): the frame
  // loop ends at its next turn.
  virtual void CloseApplication() = 0;
  // A second top-level window that belongs to the main one (a skinned
  // window beside it), hidden until shown; the caption names it to the
  // desktop. Null when the application cannot make one.
  virtual std::unique_ptr<CMainWindow> CreateToolWindow(const std::string& caption) = 0;
  // Tells the user something (UTF-8 texts): the kit's message box on the
  // screen, the error log without one. Returns when it has been read.
  virtual void ShowMessage(const std::string& caption, const std::string& text) = 0;

  // The polled mouse, polled once per frame-loop turn and shared by the
  // skin controls.
  virtual CMouseEx& GetMouse() = 0;
  // Ends the frame loop after its current turn (Alt+F4, the Exit button).
  virtual void EndFrameLoop() = 0;
  virtual bool IsRunning() const = 0;
  // Whether the frame loop redraws on every turn: off while media plays,
  // when the media timer redraws instead.
  virtual void SetRedrawEachTurn(bool on) = 0;
  virtual bool IsRedrawEachTurn() const = 0;
  // The menu flag, raised while a menu, dialog or tool of the player
  // window is open (the system cursor is shown meanwhile).
  virtual void SetMenuMode(bool on) = 0;
  virtual bool IsMenuMode() const = 0;
};
