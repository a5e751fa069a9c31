// CTransportMachine: the transport's state machine, the one record of
// whether a file is open and whether it plays. The player runs the media
// and tells the machine what happened; the skin's controls, the keys and
// the media controls read the machine's flags.
//
//   nothing opened --open--> opened --play--> playing --pause--> paused
//   a failed open, from anywhere: nothing opened; a successful one: opened
//   stop: opened (nothing opened when no file is open), whether or not the
//     media stopped
//   play from paused resumes; resume: paused -> playing; pause and resume
//     change nothing elsewhere
//   a refused or failed play changes nothing
// Muting is a flag of its own. Plain C++.
#pragma once

#include "skin/playback_state.h"

class CTransportMachine {
 public:
  enum class State { kNothingOpened, kOpened, kPlaying, kPaused };

  State GetState() const { return state_; }
  TransportFlags Flags() const;
  // A play needs an open file; one that plays may start again.
  bool CanStart() const { return state_ != State::kNothingOpened; }

  void Open(bool opened);
  void Play(bool started);
  void Stop();
  void Pause();
  void Resume();
  void SetMuted(bool muted) { muted_ = muted; }

 private:
  State state_ = State::kNothingOpened;
  bool muted_ = false;
};
