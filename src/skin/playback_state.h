// The transport's state: TransportFlags, what the skin's controls read of
// it every frame, and PlaybackState, what plays as the keys and the
// desktop's media controls see it (CPlayer::GetPlayback).
#pragma once

#include <string>

struct TransportFlags {
  bool fileOpened = false;  // a file is open: the last Open succeeded
  bool active = false;      // a track was started and not stopped (also while paused)
  bool paused = false;
  bool muted = false;

  bool IsPlaying() const { return active && !paused; }
  // The Play button's rule: a file is open and it does not play.
  bool CanPlay() const { return fileOpened && !IsPlaying(); }
};

struct PlaybackState : TransportFlags {
  bool video = false;
  int position = 0;  // ms
  int length = 0;    // ms; 0 unknown
  std::string path;  // the file opened last, as the media has it (a full path)
  int seekCount = 0;  // jumps asked of the media so far
};
