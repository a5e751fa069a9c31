/*
 * Answers the controls from a fixed PreviewState, so a skin can be drawn as if a track were open.
 * Opened() decides between the track's values and empty ones, which keeps title, format and
 * position consistent.
 */
#include "skin/preview_control_host.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "skin/track_title.h"

TransportFlags CPreviewControlHost::GetTransport() const {
  TransportFlags flags;
  flags.fileOpened = flags.active = Opened();
  flags.paused = state_.transport == PreviewState::Transport::kPaused;
  return flags;
}

int CPreviewControlHost::GetPosition() const { return Opened() ? std::clamp(state_.positionMs, 0, kLengthMs) : 0; }

std::string CPreviewControlHost::GetTitleText() const {
  return Opened() ? TitleText(1, "Bramble - Preview", kLengthMs) : std::string();
}

tags::AudioFormat CPreviewControlHost::GetAudioFormat() const {
  tags::AudioFormat format;
  if (!Opened()) return format;
  format.bitRateKbps = 128;
  format.sampleRate = 44100;
  format.channels = 2;
  return format;
}

// Each call starts the sine at phase zero, so equal counts give equal samples; a paused track
// gives none.
std::vector<float> CPreviewControlHost::GetSoundSamples(int count) const {
  if (state_.transport != PreviewState::Transport::kPlaying) return {};
  // A negative count becomes 0 before the cast, which would otherwise make it a huge size.
  std::vector<float> samples(static_cast<std::size_t>(std::max(count, 0)));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 1000.0 * static_cast<double>(i) / 44100.0));
  return samples;
}
