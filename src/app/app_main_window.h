// CAppMainWindow: the program's kit application. Its options make the
// frameless main window "Bramble" of size 0 (the first display-mode
// switch gives it its size); its body runs CApp.
#pragma once

#include <functional>

#include "app/app_player.h"
#include "kit/app/app_base.h"

class CAppMainWindow : public CAppBase {
 public:
  explicit CAppMainWindow(AppPlayerFactory makePlayer) : makePlayer_(std::move(makePlayer)) {}
  // Runs once the player has started, before the frame loop.
  void SetOnStarted(std::function<void()> onStarted) { onStarted_ = std::move(onStarted); }

 protected:
  int OnPreCreate(WindowOptions& options) override;
  void MainThread() override;

 private:
  AppPlayerFactory makePlayer_;
  std::function<void()> onStarted_;
};
