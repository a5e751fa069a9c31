// CPlayerSound: the sound for every file as the player keeps it: the
// choices (ReplayGain, equalizer, output) in the settings, handed to the
// media whenever they change, and the equalizer's model (its dialog and a
// classic skin's equalizer window drive it), whose changes land here.
// UI thread only.
#pragma once

#include "app/settings/settings.h"
#include "kit/sound/equalizer.h"

class CPlayerTransport;

class CPlayerSound {
 public:
  CPlayerSound(PlayerSettings& settings, CPlayerTransport& transport);

  const SoundOptions& GetOptions() const { return settings_.sound; }
  void SetOptions(const SoundOptions& options);
  CEqualizer& GetEqualizer() { return equalizer_; }
  // Hands the choices to the media (once it exists).
  void Apply();

 private:
  PlayerSettings& settings_;
  CPlayerTransport& transport_;
  CEqualizer equalizer_;
};
