// CSoundChoice: the popup menu's choices about the sound for every file:
// ReplayGain (off, by track, by album), the output ("Default", then the
// outputs the player says the sound server offers, listed when the menu
// opens, the chosen one ticked), and the equalizer's dialog. The player keeps the choices in
// the settings and hands them to the media. UI thread only.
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

 private:
  IPlayerControl& player_;
  IUserDialogs& dialogs_;
  std::vector<AudioOutput> listed_;  // as the menu shows them
};
