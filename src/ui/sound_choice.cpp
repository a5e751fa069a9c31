#include "ui/sound_choice.h"

#include "kit/text/translated_text.h"
#include "ui/player_control.h"
#include "ui/user_dialogs.h"

CSoundChoice::CSoundChoice(IPlayerControl& player, IUserDialogs& dialogs) : player_(player), dialogs_(dialogs) {}

bool CSoundChoice::IsReplayGain(ReplayGainMode mode) const { return player_.GetSoundOptions().replayGain.mode == mode; }

int CSoundChoice::SetReplayGain(ReplayGainMode mode) {
  SoundOptions options = player_.GetSoundOptions();
  options.replayGain.mode = mode;
  player_.SetSoundOptions(options);
  return 1;
}

std::vector<MenuEntry> CSoundChoice::OutputEntries() {
  listed_ = player_.ListAudioOutputs();
  const OutputChoice choice = ChooseAudioOutput(player_.GetSoundOptions().output, listed_);
  std::vector<MenuEntry> entries{{Translate("CPopupMenu", "Default"), choice.index < 0}};
  for (size_t i = 0; i < listed_.size(); ++i) entries.push_back({listed_[i].name, choice.index == static_cast<int>(i)});
  return entries;
}

int CSoundChoice::ChooseOutput(int index) {
  if (index < 0 || index > static_cast<int>(listed_.size())) return 0;
  SoundOptions options = player_.GetSoundOptions();
  options.output = index == 0 ? std::string() : listed_[static_cast<size_t>(index - 1)].id;
  player_.SetSoundOptions(options);
  return 1;
}

int CSoundChoice::RunEqualizerDialog() {
  dialogs_.RunEqualizerDialog(player_.GetEqualizer());
  return 1;
}
