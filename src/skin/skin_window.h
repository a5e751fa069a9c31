// CSkinWindow: a skinned window of the player beside its main window (a
// classic skin's equalizer): a layout of its own, a file of the player's
// folder that the main layout names, assembled into its own pictures and
// controls. The controls take the window's own mouse and send their
// commands to the player window as the main window's do; one frame is
// drawn and shown at a time, on the main window's frames.
//
// The window itself comes from the application (IAppServices); it has the
// shape of its picture, a press on it that is on no control drags it, and
// a close request hides it. Hidden until shown. Without an application
// (no window to show) it reads and assembles, and draws nothing.
// UI thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/input/mouse.h"
#include "kit/window/win_hook.h"
#include "skin/skin_access.h"
#include "skin/skin_assembler.h"
#include "skin/skin_description.h"

class CDirectDraw;
class CGUIPlayerButtonLister;
class CMainWindow;
class CRegionHook;
class IAppServices;
class IControlHost;

class CSkinWindow : public CWinHook {
 public:
  // caption: what the desktop calls the window.
  CSkinWindow(IAppServices* app, IControlHost* host, std::string caption);
  ~CSkinWindow() override;
  CSkinWindow(const CSkinWindow&) = delete;
  CSkinWindow& operator=(const CSkinWindow&) = delete;

  // The layout fileName of the player folder playerPath, read and
  // assembled: 0. An empty name, or a layout that cannot be read or
  // assembled, leaves the window without one (and hidden): -1.
  int Load(const std::string& playerPath, const std::string& fileName);
  bool HasLayout() const { return loaded_; }

  // Shown only with a layout; a shown window keeps its place.
  void Show(bool shown);
  bool IsShown() const { return shown_; }
  // One frame, while shown: the controls read this frame's mouse and are
  // drawn, and the window shows what changed.
  void Draw();

  // Where the window is on the screen (empty without a window), and where
  // its top-left corner goes.
  RECT GetScreenRect() const;
  void MoveTo(POINT topLeft);
  // The window (null without an application), for its hooks and tests.
  CMainWindow* GetWindow() const { return window_.get(); }
  // The last frame drawn (null before the first).
  const CDIB32* GetFrame() const;
  const SkinDescription& GetDescription() const { return description_; }
  CSkinAccess& GetAccess() { return access_; }

  LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  class CDragHook;
  void Unload();
  void ShapeWindow();
  // A key the focus keys left, to the controls (the playlist editor's
  // rows): true when one used it. Keys with Ctrl or Alt stay the window's.
  bool OfferKey(int key, LPARAM modifiers);
  // True when a control of the window used it.
  bool OfferToControls(const std::function<bool(CGUIPlayerButtonLister&)>& use);
  // The wheel's turn (WM_MOUSEWHEEL's distance), to the controls in whole
  // notches; what is left of a notch waits for the next turn.
  bool OfferWheel(int distance);

  IAppServices* app_;
  IControlHost* host_;
  std::string caption_;
  CMouseEx mouse_;
  SkinDescription description_;
  CSkinAssembler assembler_;
  CSkinAccess access_{assembler_.Controls()};
  std::unique_ptr<CMainWindow> window_;
  std::unique_ptr<CDirectDraw> display_;
  std::unique_ptr<CRegionHook> drag_;
  bool loaded_ = false;
  bool shown_ = false;
  int wheelRest_ = 0;  // a turn short of a notch
};
