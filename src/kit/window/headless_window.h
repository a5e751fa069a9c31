// CHeadlessWindow: a window with no screen behind it, for the programs and
// tests that run the player without a display (previews, fuzzing, the
// suites). It is visible; whether it is in front, where the cursor is and
// how large the screen is are set from outside. It remembers what it was
// told (the ShowWindow commands, the cursor switches), so tests can see it.
#pragma once

#include <vector>

#include "kit/window/window.h"

class CHeadlessWindow : public CWindow {
 public:
  void ShowWindow(int command) override { showCommands_.push_back(command); }
  bool IsMinimized() const override { return false; }
  bool IsVisible() const override { return true; }
  bool IsForeground() const override { return foreground_; }
  RECT GetScreenRect() const override { return screenRect_; }
  POINT GetCursorScreenPos() const override { return cursor_; }
  POINT GetScreenSize() const override { return screen_; }

  void SetForeground(bool foreground) { foreground_ = foreground; }
  void SetScreenRect(const RECT& rect) { screenRect_ = rect; }
  void SetCursorScreenPos(POINT cursor) { cursor_ = cursor; }
  void SetScreenSize(POINT screen) { screen_ = screen; }

  // The ShowWindow commands (SW_*) in the order they came.
  const std::vector<int>& GetShowCommands() const { return showCommands_; }
  // How often the cursor switch really changed the cursor.
  int GetCursorChanges() const { return cursorChanges_; }

 protected:
  void ApplyCursor(bool) override { ++cursorChanges_; }

 private:
  bool foreground_ = true;
  RECT screenRect_;
  POINT cursor_{-1, -1};
  POINT screen_{1920, 1080};
  std::vector<int> showCommands_;
  int cursorChanges_ = 0;
};
