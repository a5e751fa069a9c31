// PlaylistRow: one entry of the playlist as a skinned playlist editor
// shows it.
#pragma once

#include <string>

struct PlaylistRow {
  std::string title;  // as the playlist titles it (UTF-8)
  int lengthMs = -1;  // -1 unknown
  bool current = false;
};
