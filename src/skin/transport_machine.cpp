/*
 * Keeps one state and a separate mute flag. An event that does not fit the current state changes
 * nothing.
 */
#include "skin/transport_machine.h"

TransportFlags CTransportMachine::Flags() const {
  TransportFlags flags;
  flags.fileOpened = state_ != State::kNothingOpened;
  // Paused counts as active too, so a reader must also test paused to tell whether sound runs.
  flags.active = state_ == State::kPlaying || state_ == State::kPaused;
  flags.paused = state_ == State::kPaused;
  flags.muted = muted_;
  return flags;
}

void CTransportMachine::Open(bool opened) { state_ = opened ? State::kOpened : State::kNothingOpened; }

void CTransportMachine::Play(bool started) {
  if (started && CanStart()) state_ = State::kPlaying;
}

void CTransportMachine::Stop() {
  if (CanStart()) state_ = State::kOpened;
}

void CTransportMachine::Pause() {
  if (state_ == State::kPlaying) state_ = State::kPaused;
}

void CTransportMachine::Resume() {
  if (state_ == State::kPaused) state_ = State::kPlaying;
}
