// CStreamWatch: what becomes of a stream from the network while it plays,
// told to the user. Once a frame it looks at the open stream: what it
// names (the song on air, the station) becomes its playlist entry's title
// and artist; a lost one being tried again is said, and one that failed
// or was given up is said and stopped, as a file that cannot be played
// stops the playlist there.
// UI thread only.
#pragma once

#include <string>

#include "kit/graph/stream_status.h"

class CPlaylist;
class CUserNotices;
class IPlayerControl;

class CStreamWatch {
 public:
  CStreamWatch(IPlayerControl& player, CPlaylist& playlist, CUserNotices& notices);

  void OnFrame();

 private:
  void Say(const std::string& url, const StreamStatus& status);

  IPlayerControl& player_;
  CPlaylist& playlist_;
  CUserNotices& notices_;
  std::string url_;  // the stream looked at last
  StreamPhase phase_ = StreamPhase::kConnecting;
  int attempt_ = 0;
};
