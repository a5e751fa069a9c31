// CPlayer's sound for every file: ReplayGain, the equalizer and the output.
#include "media/media.h"
#include "skin/player.h"

void CPlayer::ListenToTheEqualizer() {
  equalizer_.Load(settings_.sound.equalizer, settings_.equalizerPresets);
  equalizer_.SetListener([this](const CEqualizer& equalizer) {
    settings_.equalizerPresets = equalizer.GetUserPresets();
    SoundOptions options = settings_.sound;
    options.equalizer = equalizer.GetSettings();
    SetSoundOptions(options);
  });
}

void CPlayer::SetSoundOptions(const SoundOptions& options) {
  settings_.sound = options;
  if (media_) media_->SetSoundOptions(options);
}
