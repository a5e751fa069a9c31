// CDisplayModes: the commands that change the display mode: back to the
// window, the desktop covered, full screen at 320x240, 640x480 or 800x600,
// and the window minimized. Each switch hides the system cursor and has
// the menu follow the new mode; a full-screen switch that fails leaves no
// usable display, so the program ends.
// UI thread only.
#pragma once

#include <functional>

class IAppServices;
class IPlayerControl;

class CDisplayModes {
 public:
  // updateMenu: after a switch, the menu's items follow the mode.
  CDisplayModes(IPlayerControl& player, IAppServices* app, std::function<void()> updateMenu);

  // 1 done; 0 when the full-screen switch failed.
  int EnterWindowMode();
  int EnterDesktopMode();
  int EnterFullScreen(int mode);  // 2, 3 or 4
  int Minimize();

 private:
  void ShowTheNewMode();

  IPlayerControl& player_;
  IAppServices* app_;
  std::function<void()> updateMenu_;
};
