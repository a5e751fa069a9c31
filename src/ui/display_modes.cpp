/*
 * Switches modes in a fixed order: set the mode, lay the player out, then hide the cursor and
 * refresh the menu. The desktop and full-screen switches pause the player first and resume it at
 * the end, while the window switch does neither.
 */
#include "ui/display_modes.h"

#include "kit/app/app_services.h"
#include "kit/window/window.h"
#include "ui/player_control.h"

CDisplayModes::CDisplayModes(IPlayerControl& player, IAppServices* app, std::function<void()> updateMenu)
    : player_(player), app_(app), updateMenu_(std::move(updateMenu)) {}

void CDisplayModes::ShowTheNewMode() {
  if (CWindow* window = app_ ? app_->GetMainWindow() : nullptr) window->ShowCursorState(false);
  if (updateMenu_) updateMenu_();
}

int CDisplayModes::EnterWindowMode() {
  player_.SetMode(0);
  player_.ApplyLayout();
  ShowTheNewMode();
  return 1;
}

int CDisplayModes::EnterDesktopMode() {
  player_.Pause();
  player_.SetMode(1);
  player_.ApplyLayout();
  ShowTheNewMode();
  player_.Resume();
  return 1;
}

int CDisplayModes::EnterFullScreen(int mode) {
  player_.Pause();
  player_.SetMode(mode);
  // A failed layout returns before Resume, so the pause is not undone while the application is
  // asked to close.
  if (!player_.ApplyLayout()) {
    if (app_) app_->CloseApplication();
    return 0;
  }
  ShowTheNewMode();
  player_.Resume();
  return 1;
}

int CDisplayModes::Minimize() {
  if (CWindow* window = app_ ? app_->GetMainWindow() : nullptr) window->ShowWindow(SW_MINIMIZE);
  return 1;
}
