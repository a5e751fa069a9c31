/*
 * Holds the player's settings from loading to saving: options are changed in place through
 * pointers, the window position is noted on request, and only Save writes them out.
 */
#include "skin/settings_keeper.h"

#include <cmath>

#include "kit/window/commands.h"
#include "kit/window/window.h"

// Members initialise in declaration order, so settings_ has to be declared before found_.
CSettingsKeeper::CSettingsKeeper() : found_(LoadSettings(settings_)) {}

bool* CSettingsKeeper::Option(int id) {
  switch (id) {
    case command::kOptionLoop: return &settings_.repeatTrack;
    case command::kOptionResize: return &settings_.fitMovie;
    case command::kOptionAspect: return &settings_.keepAspect;
    case command::kOptionRepeat: return &settings_.repeatPlaylist;
    case command::kOptionShuffle: return &settings_.shuffle;
    case command::kOptionResume: return &settings_.resumePlayback;
    case command::kShade: return &settings_.shaded;
    default: return nullptr;
  }
}

// In other display modes, or while hidden or minimised, the last kept position stays.
void CSettingsKeeper::KeepWindowPosition(CWindow* window, int displayMode) {
  if (displayMode != 0 || !window || !window->IsVisible() || window->IsMinimized()) return;
  const RECT frame = window->GetScreenRect();
  settings_.positionX = frame.left;
  settings_.positionY = frame.top;
}

void CSettingsKeeper::Save(int volume, double balance) {
  settings_.volume = volume;
  // Rounded, not truncated: 0.29 * 100 falls just below 29 in floating point.
  settings_.balance = static_cast<int>(std::lround(balance * 100));
  SaveSettings(settings_);
}
