// CSoundChoice: the choices about the sound for every file, from the popup
// menu and a skin's equalizer window: ReplayGain (off, by track, by
// album), the output ("Default", then the outputs the player says the
// sound server offers, listed when the menu opens, the chosen one ticked),
// the equalizer's dialog, the equalizer on or off and automatic, and the
// menu of its presets. The player keeps the choices in the settings and
// hands them to the media. UI thread only.
#pragma once

#include <vector>

#include "kit/graph/audio_outputs.h"
#include "kit/sound/sound_options.h"
#include "ui/command_table.h"

class IPlayerControl;
class IUserDialogs;

class CSoundChoice {
 public:
  CSoundChoice(IPlayerControl& player, IUserDialogs& dialogs);

  bool IsReplayGain(ReplayGainMode mode) const;
  int SetReplayGain(ReplayGainMode mode);  // 1

  // "Default" and the outputs listed now; a chosen one that is not there
  // leaves "Default" ticked.
  std::vector<MenuEntry> OutputEntries();
  // Entry index of that menu: 1, or 0 past it.
  int ChooseOutput(int index);

  int RunEqualizerDialog();  // 1
  bool IsEqualizerOn() const;
  int ToggleEqualizer();  // 1
  bool IsEqualizerAutomatic() const;
  int ToggleEqualizerAutomatic();  // 1
  // The presets to apply (the built-in ones, then the user's), then "Save
  // for this file" (the user's preset of the name of what plays, which
  // Auto applies when the file opens) and "Equalizer..." (the dialog,
  // which saves and deletes presets by name). 1.
  int RunPresetsMenu();

 private:
  IPlayerControl& player_;
  IUserDialogs& dialogs_;
  std::vector<AudioOutput> listed_;  // as the menu shows them
};
