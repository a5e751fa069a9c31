/*
 * Turns menu and dialog choices into changes on the player. Sound options are read as a whole,
 * changed in one field and written back, so the others keep their values; equalizer switches go
 * straight to the equalizer. OutputEntries must run before ChooseOutput, because it stores the
 * list in which the chosen index is looked up.
 */
#include "ui/sound_choice.h"

#include "kit/sound/equalizer.h"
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
  // Kept so that an index chosen later refers to the outputs as they were shown, even if the
  // player would list others by then.
  listed_ = player_.ListAudioOutputs();
  const OutputChoice choice = ChooseAudioOutput(player_.GetSoundOptions().output, listed_);
  std::vector<MenuEntry> entries{{Translate("CPopupMenu", "Default"), choice.index < 0}};
  for (size_t i = 0; i < listed_.size(); ++i) entries.push_back({listed_[i].name, choice.index == static_cast<int>(i)});
  return entries;
}

int CSoundChoice::ChooseOutput(int index) {
  // Entry 0 is "Default" and shifts the outputs by one, so index may equal the size: with two
  // outputs, 0 to 2 are taken, 2 means listed_[1], and 3 returns 0.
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

bool CSoundChoice::IsEqualizerOn() const { return player_.GetEqualizer().GetSettings().enabled; }

int CSoundChoice::ToggleEqualizer() {
  player_.GetEqualizer().SetEnabled(!IsEqualizerOn());
  return 1;
}

bool CSoundChoice::IsEqualizerAutomatic() const { return player_.GetEqualizer().GetSettings().automatic; }

int CSoundChoice::ToggleEqualizerAutomatic() {
  player_.GetEqualizer().SetAutomatic(!IsEqualizerAutomatic());
  return 1;
}

int CSoundChoice::RunPresetsMenu() {
  CEqualizer& equalizer = player_.GetEqualizer();
  std::vector<std::string> items = equalizer.PresetNames();
  // Counted before other lines are added. With three presets and a file open, the separator is 3,
  // saving is 4 and the dialog 5; with no file the dialog is 4.
  const int presets = static_cast<int>(items.size());
  const std::string playing = player_.GetPlayback().fileOpened ? player_.GetPlayback().path : std::string();
  items.push_back({});
  const int saveForFile = playing.empty() ? -1 : static_cast<int>(items.size());
  if (!playing.empty()) items.push_back(Translate("CPopupMenu", "Save for this file"));
  const int dialog = static_cast<int>(items.size());
  items.push_back(Translate("CPopupMenu", "Equalizer..."));
  const int chosen = dialogs_.ChooseFromMenu(items);
  // The preset names stand at the front of items, so the menu index leads straight to the name.
  if (chosen >= 0 && chosen < presets) equalizer.ApplyPreset(items[static_cast<size_t>(chosen)]);
  if (chosen == saveForFile && !equalizer.SavePreset(CEqualizer::PresetNameOf(playing)))
    dialogs_.ShowMessage("Bramble", FillArguments(Translate("CPopupMenu", "\"%1\" cannot be the name of a preset."),
                                                  {CEqualizer::PresetNameOf(playing)}));
  if (chosen == dialog) dialogs_.RunEqualizerDialog(equalizer);
  return 1;
}
