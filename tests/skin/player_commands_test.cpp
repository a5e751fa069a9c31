// The player's lifecycle and the commands the menu and the shell use.
#include "app/settings/settings.h"
#include "kit/file/path.h"
#include "kit/window/commands.h"
#include "player_fixture.h"

namespace {

using namespace fixture;

// Once, with the folder of the settings, where the playlist is kept; and
// kept again whenever the settings are saved.
TEST_F(PlayerTest, TheCommandLineRunsOnceThroughThePlayerWindow) {
  ASSERT_TRUE(Start());
  player->SetCommandLine({"a \"b\".mp3", "c.wav"});
  player->RunFirstStart();
  player->RunFirstStart();
  EXPECT_EQ(window->commandLines, (std::vector<std::vector<std::string>>{{"a \"b\".mp3", "c.wav"}}));
  EXPECT_EQ(window->sessionFolders, std::vector<std::string>{std::string(path::Folder(SettingsFilePath()))});
  player->SaveSettings();
  EXPECT_EQ(window->sessionsKept, 1);
}

TEST_F(PlayerTest, WithoutAPlayerWindowEverythingStillRuns) {
  player = std::make_unique<CPlayer>(&app, nullptr);
  ASSERT_TRUE(player->Init());
  player->SetCommandLine({"x.wav"});
  player->RunFirstStart();
  OpenAndPlay(1000);
  media.state->position = 1000;
  Frame(10, 36);
  EXPECT_FALSE(player->Transport().IsActive());
}

TEST_F(PlayerTest, ExitStopsThenClosesTheApplication) {
  ASSERT_TRUE(Start());
  OpenAndPlay();
  player->Exit();
  EXPECT_FALSE(player->Transport().IsActive());
  EXPECT_EQ(app.GetCloseRequests(), 1);
}

TEST_F(PlayerTest, OptionsAreTheSixFlagsAndNothingElse) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(player->GetOption(command::kOptionLoop), &player->GetSettings().repeatTrack);
  EXPECT_EQ(player->GetOption(command::kOptionResize), &player->GetSettings().fitMovie);
  EXPECT_EQ(player->GetOption(command::kOptionAspect), &player->GetSettings().keepAspect);
  EXPECT_EQ(player->GetOption(command::kOptionRepeat), &player->GetSettings().repeatPlaylist);
  EXPECT_EQ(player->GetOption(command::kOptionShuffle), &player->GetSettings().shuffle);
  EXPECT_EQ(player->GetOption(command::kOptionResume), &player->GetSettings().resumePlayback);
  EXPECT_EQ(player->GetOption(command::kOptionLoop - 1), nullptr);
  EXPECT_EQ(player->GetOption(command::kOptionResume + 1), nullptr);
}

TEST_F(PlayerTest, ApplyLayoutSetsTheMovieToTheSkinOrTheDisplay) {
  ASSERT_TRUE(Start());
  *player->GetOption(command::kOptionAspect) = false;
  ASSERT_TRUE(player->ApplyLayout());
  CMedia* media = player->Transport().GetMedia();
  EXPECT_EQ((std::vector<int>{media->movieX, media->movieY, media->movieW, media->movieH}),
            (std::vector<int>{2, 2, 20, 12}));
  EXPECT_FALSE(media->keepAspect);
  player->SetMode(2);
  app.SetDisplaySize({320, 240});  // the full-screen picture, whatever the screen's size
  ASSERT_TRUE(player->ApplyLayout());
  EXPECT_EQ((std::vector<int>{media->movieX, media->movieY, media->movieW, media->movieH}),
            (std::vector<int>{0, 0, 320, 240}));
  EXPECT_TRUE(media->keepAspect);  // full screen always keeps the aspect
  app.SetDisplayModeResult(1);
  EXPECT_FALSE(player->ApplyLayout());
}

TEST_F(PlayerTest, PlayingAMovieRestoresTheWindow) {
  ASSERT_TRUE(Start());
  OpenAndPlay(1000, true);
  // Opening, stopping and playing together may restore the window only once.
  EXPECT_EQ(app.Window().GetShowCommands(), std::vector<int>{SW_RESTORE});
}

TEST_F(PlayerTest, AButtonOverTheMovieConsumesThePress) {
  std::string layout = Layout();
  for (std::size_t at = layout.find(", 30, 12\r\n"); at != std::string::npos; at = layout.find(", 30, 12\r\n", at))
    layout.replace(at, 10, ", 4, 4\r\n");  // the Mute button, into the movie
  folder.Put("player/default/layout.txt", layout);
  ASSERT_TRUE(Start());
  OpenAndPlay(100000, true);
  Frame(6, 6);
  Frame(6, 6, true);
  EXPECT_FALSE(player->Transport().IsPaused());
  Frame(6, 6);
  EXPECT_EQ(window->commands.sent, std::vector<int>{command::kMute});
  Frame(18, 10, true);  // the movie beside the button
  EXPECT_TRUE(player->Transport().IsPaused());
}

}  // namespace

namespace {

using namespace fixture;

// Besides its options the player keeps where its window stood in window
// mode (also when it left window mode later) and the volume.
TEST_F(PlayerTest, TheWindowsPlaceAndTheVolumeAreKept) {
  folder.Put("setting.ini", "[skin]\r\nplayer=default\r\n[position]\r\nx=40\r\ny=50\r\n[option]\r\nvolume=-500\r\n");
  app.Window().SetScreenRect({0, 0, 120, 60});
  ASSERT_TRUE(Start());
  EXPECT_EQ(app.Window().GetScreenRect(), (RECT{40, 50, 160, 110}));
  EXPECT_EQ(player->Transport().GetVolume(), -500);
  player->SetMute(true);
  EXPECT_EQ(player->Transport().GetVolume(), -500);  // what comes back with the sound
  app.Window().SetScreenRect({300, 200, 420, 260});  // moved by the user
  player->SetMode(2);
  app.Window().SetScreenRect({0, 0, 1024, 768});  // full screen
  player.reset();
  PlayerSettings saved;
  LoadSettings(saved);
  EXPECT_EQ(saved.positionX, 300);
  EXPECT_EQ(saved.positionY, 200);
  EXPECT_EQ(saved.volume, -500);
}

TEST_F(PlayerTest, WithoutASettingsFileTheWindowStaysWhereTheSystemPutIt) {
  app.Window().SetScreenRect({7, 8, 127, 68});
  ASSERT_TRUE(Start());
  EXPECT_EQ(app.Window().GetScreenRect(), (RECT{7, 8, 127, 68}));
  EXPECT_EQ(player->Transport().GetVolume(), kFullVolume);
}

}  // namespace
