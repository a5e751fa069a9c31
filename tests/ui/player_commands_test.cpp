// The commands: what each one asks of the player and its result.
#include <functional>

#include "kit/window/commands.h"
#include "player_wnd_fixture.h"

namespace {

// Sends commands to the player window by id and checks the returned number together with the calls
// the recording player logged. A table covers the commands that are fully described by those two;
// its set-up functions switch on a failure or name a current file before the command goes out. The
// tests after it look at what the log cannot show: windows, cursor, menu states, close requests
// and the menu mode around a dialog.
struct CommandCase {
  const char* name;
  int id;
  std::function<void(RecordingPlayer&, CPlaylist&)> setUp;
  int result;
  const char* playerCalls;
};

// Each row runs as a test of its own with a fresh window and player, so a failure switched on by
// one row cannot reach the next.
class CommandTest : public PlayerWndTest, public testing::WithParamInterface<CommandCase> {};

TEST_P(CommandTest, ResultAndPlayerCalls) {
  const CommandCase& c = GetParam();
  // Rows with {} hold an empty function, and calling that would throw.
  if (c.setUp) c.setUp(*player_, wnd_->GetPlaylist());
  EXPECT_EQ(Command(c.id), c.result);
  EXPECT_EQ(player_->TakeLog(), c.playerCalls);
}

// With layoutFails set the player still logs ApplyLayout but reports that it failed.
auto FullScreenFails = [](RecordingPlayer& player, CPlaylist&) { player.layoutFails = true; };
auto CurrentFile = [](RecordingPlayer&, CPlaylist& playlist) { playlist.currentFile = "a.mp3"; };

// Desktop and full-screen modes are framed by Pause and Resume, window mode is not. When the
// layout fails the result is 0 and no Resume follows. Player ids count up from kPlayerBase: +1 is
// the second player, "wide", and +2 is past the two there are, so it returns 0 and calls nothing.
// The case names become test names and must therefore be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandTest,
    testing::Values(
        CommandCase{"Exit", command::kExit, {}, 1, "Exit"},
        CommandCase{"Play", command::kPlay, {}, 1, "Stop Play"},
        CommandCase{"Stop", command::kStop, {}, 1, "Stop"},
        CommandCase{"WindowMode", command::kWindowMode, {}, 1, "SetMode:0 ApplyLayout"},
        CommandCase{"DesktopMode", command::kDesktopMode, {}, 1, "Pause SetMode:1 ApplyLayout Resume"},
        CommandCase{"FullScreen320", command::kFullScreen320, {}, 1, "Pause SetMode:2 ApplyLayout Resume"},
        CommandCase{"FullScreen800", command::kFullScreen800, {}, 1, "Pause SetMode:4 ApplyLayout Resume"},
        CommandCase{"FullScreenFails", command::kFullScreen640, FullScreenFails, 0,
                    "Pause SetMode:3 ApplyLayout"},
        CommandCase{"PlayCurrent", command::kPlayCurrent, CurrentFile, 1, "Open:a.mp3 Stop Play"},
        CommandCase{"ChangePlayer", command::kPlayerBase + 1, {}, 1, "SetPlayerFolder:wide ApplyLayout"},
        CommandCase{"PlayerPastTheList", command::kPlayerBase + 2, {}, 0, ""},
        CommandCase{"NotACommand", 10999, {}, 0, ""}, CommandCase{"PastThePlayers", 40001, {}, 0, ""},
        CommandCase{"PlaylistNext", WM_PLAYLIST_NEXT, {}, 0, ""}),
    [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

// Shade flips the kept flag and lays the player out again; a shaded form
// that cannot be laid out leaves the window as it was.
TEST_F(PlayerWndTest, ShadeSwitchesTheFormAndUndoesAFailure) {
  EXPECT_EQ(Command(command::kShade), 1);
  EXPECT_TRUE(player_->shaded);
  EXPECT_EQ(player_->TakeLog(), "ApplyLayout");
  player_->layoutFails = true;
  // The flag goes from true to false, the layout fails, and the flag is put back and laid out
  // again, hence two ApplyLayout entries. The result is still 1.
  EXPECT_EQ(Command(command::kShade), 1);
  EXPECT_TRUE(player_->shaded);
  EXPECT_EQ(player_->TakeLog(), "ApplyLayout ApplyLayout");
}

TEST_F(PlayerWndTest, FailedFullScreenEndsTheProgram) {
  player_->layoutFails = true;
  // Unlike a failed shade, a failed full screen is not undone: the command returns 0 and asks the
  // application once to close.
  EXPECT_EQ(Command(command::kFullScreen800), 0);
  EXPECT_EQ(app_.GetCloseRequests(), 1);
}

TEST_F(PlayerWndTest, ModeCommandsHideTheCursorAndUpdateTheMenu) {
  player_->video = true;
  // The cursor is shown beforehand so that its hiding by the command can be seen.
  main_.ShowCursorState(true);
  Command(command::kFullScreen640);
  EXPECT_FALSE(main_.IsCursorShown());
  EXPECT_TRUE(Menu().IsChecked(command::kFullScreen640));
  // The item of the current mode is ticked and grayed, so it cannot be chosen again.
  EXPECT_FALSE(Menu().FindItem(command::kFullScreen640)->isEnabled());
  Command(command::kWindowMode);
  EXPECT_FALSE(Menu().IsChecked(command::kFullScreen640));
  EXPECT_FALSE(Menu().FindItem(command::kWindowMode)->isEnabled());
}

TEST_F(PlayerWndTest, FileThatCannotBeOpenedIsForgotten) {
  player_->openFails = true;
  wnd_->GetPlaylist().currentFile = "broken.mp3";
  // The command counts as handled and returns 1 although the file did not open; the log ends after
  // Open, without Stop and Play.
  EXPECT_EQ(Command(command::kPlayCurrent), 1);
  EXPECT_EQ(player_->TakeLog(), "Open:broken.mp3");
  EXPECT_TRUE(wnd_->GetPlaylist().currentFile.empty());
}

TEST_F(PlayerWndTest, MinimizeMinimizesTheMainWindow) {
  EXPECT_EQ(Command(command::kMinimize), 1);
  EXPECT_EQ(main_.GetShowCommands(), std::vector<int>{SW_MINIMIZE});
}

TEST_F(PlayerWndTest, PlaylistCommandShowsAndHidesTheListWindow) {
  EXPECT_FALSE(ListWindow().IsVisible());
  EXPECT_EQ(Command(command::kPlaylistWindow), 1);
  EXPECT_TRUE(ListWindow().IsVisible());
  EXPECT_EQ(Command(command::kPlaylistWindow), 1);
  EXPECT_FALSE(ListWindow().IsVisible());
}

TEST_F(PlayerWndTest, IsPlaylistWindowAtOnlyWhileShown) {
  // Taken while the window is hidden: a point well inside its frame must not count as the list
  // window yet.
  const RECT frame = ListWindow().GetScreenRect();
  const int x = frame.left + 5, y = frame.top + 5;
  EXPECT_FALSE(wnd_->IsPlaylistWindowAt(x, y));
  ListWindow().ShowWindow(SW_SHOWNA);
  // The rectangle is read again after showing, so the test does not rely on the window keeping its
  // place.
  const RECT shown = ListWindow().GetScreenRect();
  EXPECT_TRUE(wnd_->IsPlaylistWindowAt(shown.left + 5, shown.top + 5));
  EXPECT_FALSE(wnd_->IsPlaylistWindowAt(shown.right + 5, shown.top + 5));
}

// The version dialog and the tools run inside the menu bracket.
TEST_F(PlayerWndTest, VersionDialogRunsInsideTheBracket) {
  // Starts as false and is set only in the callback, so a dialog that never opens fails the test
  // as well.
  bool bracketed = false;
  dialogs_->onDialog = [&] { bracketed = app_.IsMenuMode() && main_.IsCursorShown(); };
  // The cursor is hidden first, so the test can see it shown for the dialog and hidden again
  // afterwards.
  main_.ShowCursorState(false);
  EXPECT_EQ(Command(command::kVersion), 1);
  EXPECT_EQ(dialogs_->versionDialogs, 1);
  EXPECT_TRUE(bracketed);
  EXPECT_FALSE(app_.IsMenuMode());
  EXPECT_FALSE(main_.IsCursorShown());
}

TEST_F(PlayerWndTest, VxaToolRunsInsideTheBracket) {
  bool bracketed = false;
  dialogs_->onDialog = [&] { bracketed = app_.IsMenuMode() && main_.IsCursorShown(); };
  // An empty answer is a cancelled dialog, which the tool reports with the message checked below.
  dialogs_->answers = {""};
  EXPECT_EQ(Command(command::kVxaTool), 1);
  EXPECT_TRUE(bracketed);
  EXPECT_FALSE(app_.IsMenuMode());
  EXPECT_EQ(dialogs_->messages.back(), "エラー/処理はキャンセルされました");
}

TEST_F(PlayerWndTest, CommandsArriveThroughTheMainWindow) {
  // Only the low word is the command: taken whole, 10201 would become 75737 and match nothing.
  main_.SendMessage(WM_COMMAND, command::kPlay | (1 << 16));  // the high word is the source
  EXPECT_EQ(player_->TakeLog(), "Stop Play");
}

}  // namespace
