// CSettingsKeeper: the player's settings (app/settings/settings.h) for
// the run: read when the player is made, the options the menu toggles,
// the window's place, written when asked and when the player goes.
// UI thread only.
#pragma once

#include "app/settings/settings.h"

class CWindow;

class CSettingsKeeper {
 public:
  CSettingsKeeper();  // reads the settings file

  PlayerSettings& Values() { return settings_; }
  const PlayerSettings& Values() const { return settings_; }
  // The settings file existed when the player was made.
  bool WasFound() const { return found_; }
  // The flag of command::kOptionLoop to kOptionResume and of kShade (the
  // main window in its shaded form), else null.
  bool* Option(int id);
  // Only a shown window in window mode has a place of its own to keep.
  void KeepWindowPosition(CWindow* window, int displayMode);
  // volume in 1/100 dB, balance -1 to 1.
  void Save(int volume, double balance);

 private:
  PlayerSettings settings_;
  bool found_ = false;
};
