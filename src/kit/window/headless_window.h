// CHeadlessWindow: a window with no screen behind it, for the programs and
// tests that run the player without a display (previews, fuzzing). It is
// always visible and in front, and its cursor switch changes nothing.
#pragma once

#include "kit/window/window.h"

class CHeadlessWindow : public CWindow {
 public:
  explicit CHeadlessWindow(POINT cursor = {-1, -1}, POINT screen = {1920, 1080})
      : cursor_(cursor), screen_(screen) {}

  void ShowWindow(int) override {}
  bool IsMinimized() const override { return false; }
  bool IsVisible() const override { return true; }
  bool IsForeground() const override { return true; }
  RECT GetScreenRect() const override { return {}; }
  POINT GetCursorScreenPos() const override { return cursor_; }
  POINT GetScreenSize() const override { return screen_; }

 protected:
  void ApplyCursor(bool) override {}

 private:
  POINT cursor_;
  POINT screen_;
};
