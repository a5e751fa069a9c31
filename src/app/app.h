// CApp: the application object. It owns the display, the polled input and
// the player, runs the frame loop that keeps the player's picture on the
// screen, and switches between the five display modes:
//   0 skin-shaped window, 1 window covering the desktop,
//   2, 3, 4 full screen 320x240, 640x480, 800x600.
// Everything here runs on the UI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "app/app_player.h"
#include "kit/app/app_frame.h"
#include "kit/app/app_loop_state.h"
#include "kit/window/win_hook.h"

class CAppBase;
class CDirectDraw;
class CMainWindow;
class CPKey;
class CMyRegionHook;
class CWindow;

class CApp : public CAppFrame, public CWinHook, public CAppLoopState {
 public:
  // makePlayer builds the player once the base directory is set;
  // onStarted (may be empty) runs once it has started.
  CApp(CAppBase* appBase, AppPlayerFactory makePlayer, std::function<void()> onStarted = {});
  ~CApp() override;

  void Run() override;  // start-up steps 7 to 13, then the frame loop
  LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  int UpdateFrame() override;   // guarded against re-entry by drawing_
  int PresentFrame() override;  // guarded against re-entry by drawing_
  int SetDisplayMode(int& mode) override;
  CWindow* GetMainWindow() const override;
  POINT GetDisplaySize() const override;
  void CloseApplication() override;
  void PlaceWindow(POINT topLeft) override;
  void ShowMessage(const std::string& caption, const std::string& text) override;
  std::unique_ptr<CMainWindow> CreateToolWindow(const std::string& caption) override;
  int PollKeys();               // the key map; 1 when Alt+F4 ended the loop

  CDirectDraw* GetDisplay() const { return display_.get(); }
  IAppPlayer* GetPlayer() const { return player_.get(); }
  CMyRegionHook* GetRegionHook() const { return regionHook_.get(); }

  static constexpr std::uint32_t kTransparentColor = 0xFF00FF;

 private:
  bool StartUp();  // steps 7 to 12; false when the player could not start
  void WatchEndRequests();
  void FrameLoop();
  CMainWindow* Window() const;
  int EnterWindowMode();
  int EnterDesktopMode(bool afterResolutionChange);
  int ChangeResolution(int& mode);

  CAppBase* appBase_;
  AppPlayerFactory makePlayer_;
  std::function<void()> onStarted_;
  std::unique_ptr<CDirectDraw> display_;
  std::unique_ptr<CPKey> key_;
  bool drawing_ = false;
  std::unique_ptr<IAppPlayer> player_;
  std::unique_ptr<CMyRegionHook> regionHook_;
};
