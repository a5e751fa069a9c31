// The popup menu's choices about the sound: ReplayGain's three items, the
// output menu from the outputs listed when it opens (a fake list here),
// the equalizer's dialog on the player's own model (in the suite's Japanese).
#include "ui/sound_choice.h"

#include <gtest/gtest.h>

#include "kit/window/commands.h"
#include "player_wnd_fixture.h"
#include "skin/command_target.h"
#include "ui/popup_menu.h"

namespace {

TEST_F(PlayerWndTest, ReplayGainItemsChooseOneModeAndTickIt) {
  for (int id : {command::kReplayGainTrack, command::kReplayGainAlbum, command::kReplayGainOff}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Command(id), 1);
    EXPECT_EQ(static_cast<int>(player_->sound.replayGain.mode), id - command::kReplayGainOff);
    wnd_->UpdateMenu();
    for (int other : {command::kReplayGainOff, command::kReplayGainTrack, command::kReplayGainAlbum})
      EXPECT_EQ(Menu().IsChecked(other), other == id) << other;
  }
}

TEST_F(PlayerWndTest, TheEqualizerItemOpensTheDialogOnThePlayersModel) {
  EXPECT_EQ(Command(command::kEqualizer), 1);
  ASSERT_EQ(dialogs_->equalizerDialogs.size(), 1u);
  EXPECT_EQ(dialogs_->equalizerDialogs[0], &player_->equalizer);
}

// The skin's equalizer window's buttons: On and Auto toggle the model and
// show it checked; Presets opens the menu of every preset, then "Save for
// this file" (while a file is open) and the dialog.
TEST_F(PlayerWndTest, TheEqualizerWindowsButtonsToggleAndChooseFromTheModel) {
  for (const int id : {command::kEqualizerOn, command::kEqualizerAuto}) {
    EXPECT_FALSE(wnd_->GetCommandTarget().IsChecked(id)) << id;
    EXPECT_EQ(Command(id), 1);
    EXPECT_TRUE(wnd_->GetCommandTarget().IsChecked(id)) << id;
  }
  const EqualizerSettings& model = player_->equalizer.GetSettings();
  EXPECT_TRUE(model.enabled);
  EXPECT_TRUE(model.automatic);
  dialogs_->menuAnswers = {2};  // the third built-in preset
  EXPECT_EQ(Command(command::kEqualizerPresets), 1);
  const std::vector<std::string> names = CEqualizer().PresetNames();
  std::vector<std::string> items = names;
  items.insert(items.end(), {"", "イコライザ..."});
  ASSERT_EQ(dialogs_->menus.size(), 1u);
  EXPECT_EQ(dialogs_->menus[0], items);
  EXPECT_EQ(model.bandsDb, CEqualizer::BuiltInPresets()[2].bandsDb);

  player_->machine.Open(true);
  player_->playback.path = "/music/Song One.mp3";
  player_->equalizer.SetBand(0, 4);
  dialogs_->menuAnswers = {static_cast<int>(names.size()) + 1};  // past the separator
  EXPECT_EQ(Command(command::kEqualizerPresets), 1);
  EXPECT_EQ(dialogs_->menus[1][names.size() + 1], "このファイル用に保存");
  ASSERT_EQ(player_->equalizer.GetUserPresets().size(), 1u);
  EXPECT_EQ(player_->equalizer.GetUserPresets()[0].name, "Song One");
  dialogs_->menuAnswers = {static_cast<int>(names.size()) + 3};  // the saved preset is listed now
  EXPECT_EQ(Command(command::kEqualizerPresets), 1);
  EXPECT_EQ(dialogs_->menus[2].back(), "イコライザ...");
  EXPECT_EQ(dialogs_->equalizerDialogs.size(), 1u);
}

TEST(SoundChoice, OutputsAsListedTheChosenOneTickedAMissingOneNot) {
  RecordingPlayer player(nullptr);
  ScriptedDialogs dialogs;
  player.outputs = {{"pulsesink:speakers", "Speakers"}, {"pulsesink:usb", "USB headset"}};
  CSoundChoice choice(player, dialogs);
  auto texts = [](const std::vector<MenuEntry>& entries) {
    std::vector<std::string> lines;
    for (const MenuEntry& e : entries) lines.push_back(e.text + (e.checked ? " *" : ""));
    return lines;
  };
  EXPECT_EQ(texts(choice.OutputEntries()), (std::vector<std::string>{"既定の出力先 *", "Speakers", "USB headset"}));
  EXPECT_EQ(choice.ChooseOutput(2), 1);
  EXPECT_EQ(player.sound.output, "pulsesink:usb");
  EXPECT_EQ(texts(choice.OutputEntries()), (std::vector<std::string>{"既定の出力先", "Speakers", "USB headset *"}));
  player.outputs.pop_back();  // unplugged: the default plays, and the choice is kept for when it is back
  EXPECT_EQ(texts(choice.OutputEntries()), (std::vector<std::string>{"既定の出力先 *", "Speakers"}));
  EXPECT_EQ(player.sound.output, "pulsesink:usb");
  EXPECT_EQ(choice.ChooseOutput(2), 0);  // past the list
  EXPECT_EQ(choice.ChooseOutput(0), 1);
  EXPECT_EQ(player.sound.output, "");
}

}  // namespace
