// CAppMainWindow: the program's kit application. Its options make the
// frameless main window "Bramble" of size 0 (the first display-mode
// switch gives it its size); its body runs CApp.
#pragma once

#include "app/app_player.h"
#include "kit/app/app_base.h"

class CAppMainWindow : public CAppBase {
 public:
  explicit CAppMainWindow(AppPlayerFactory makePlayer) : makePlayer_(std::move(makePlayer)) {}

 protected:
  int OnPreCreate(WindowOptions& options) override;
  void MainThread() override;

 private:
  AppPlayerFactory makePlayer_;
};
