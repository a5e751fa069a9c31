// CStreamWatch: what becomes of a stream from the network while it plays,
// told to the user. Once a frame it looks at the open stream: a lost one
// being tried again is said, and one that failed or was given up is said
// and stopped, as a file that cannot be played stops the playlist there.
// UI thread only.
#pragma once

#include <string>

#include "kit/graph/stream_status.h"

class CUserNotices;
class IPlayerControl;

class CStreamWatch {
 public:
  CStreamWatch(IPlayerControl& player, CUserNotices& notices);

  void OnFrame();

 private:
  IPlayerControl& player_;
  CUserNotices& notices_;
  std::string url_;  // the stream looked at last
  StreamPhase phase_ = StreamPhase::kConnecting;
  int attempt_ = 0;
};
