// CPreviewControlHost: the controls' host of a player preview in a chosen
// state (PreviewState): stopped with nothing open, or a four-minute track
// "Bramble - Preview" (128 kbit/s, 44 kHz, stereo) playing or paused at
// the state's position, a 1 kHz tone sounding while it plays.
#pragma once

#include "kit/base/rect.h"
#include "skin/still_control_host.h"

struct PreviewState {
  enum class Transport { kStopped, kPlaying, kPaused };
  Transport transport = Transport::kStopped;
  int positionMs = 0;  // playing or paused
  // The mouse over the window at mouse (else away), held down with pressed.
  bool mouseOver = false;
  POINT mouse{};
  bool pressed = false;
};

class CPreviewControlHost : public CStillControlHost {
 public:
  static constexpr int kLengthMs = 240000;

  explicit CPreviewControlHost(const PreviewState& state) : state_(state) {}

  TransportFlags GetTransport() const override;
  int GetPosition() const override;
  int GetLength() const override { return Opened() ? kLengthMs : 0; }
  std::string GetTitleText() const override;
  tags::AudioFormat GetAudioFormat() const override;
  std::vector<float> GetSoundSamples(int count) const override;

 private:
  bool Opened() const { return state_.transport != PreviewState::Transport::kStopped; }

  PreviewState state_;
};
