// The settings that the kill test's saver writes as its n-th set: every
// one of the eight keys depends on n, so a file that mixes two saves shows.
#pragma once

#include <string>

#include "app/settings/settings.h"

inline PlayerSettings SettingsOfGeneration(int n) {
  PlayerSettings settings;
  settings.skinImagePath = "corner-" + std::to_string(n) + ".bmp";
  settings.playerFolder = "player-" + std::to_string(n);
  settings.positionX = n;
  settings.positionY = -n;
  settings.fitMovie = (n & 1) != 0;
  settings.repeatTrack = (n & 2) != 0;
  settings.keepAspect = (n & 4) != 0;
  settings.repeatPlaylist = (n & 8) != 0;
  return settings;
}
