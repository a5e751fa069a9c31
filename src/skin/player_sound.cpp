/*
 * Keeps the sound options in the settings and hands them to the media. Equalizer changes return
 * through the listener, which stores them and applies them at once.
 */
#include "skin/player_sound.h"

#include "media/media.h"
#include "skin/player_transport.h"

CPlayerSound::CPlayerSound(PlayerSettings& settings, CPlayerTransport& transport)
    : settings_(settings), transport_(transport) {
  // Loaded before the listener is set, so loading cannot trigger the write-back.
  equalizer_.Load(settings_.sound.equalizer, settings_.equalizerPresets);
  equalizer_.SetListener([this](const CEqualizer& equalizer) {
    settings_.equalizerPresets = equalizer.GetUserPresets();
    SoundOptions options = settings_.sound;
    options.equalizer = equalizer.GetSettings();
    SetOptions(options);
  });
}

void CPlayerSound::SetOptions(const SoundOptions& options) {
  settings_.sound = options;
  Apply();
}

void CPlayerSound::Apply() {
  if (CMedia* media = transport_.GetMedia()) media->SetSoundOptions(settings_.sound);
}
