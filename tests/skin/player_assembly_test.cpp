// Assembling the fixture skin: positions, rectangles, the window picture,
// and what a second assembly keeps.
#include "player_fixture.h"

namespace {

using namespace fixture;

TEST_F(PlayerTest, InitBuildsTheControlsAtTheirFixedPositions) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(player->Skin().GetButtons().size(), 8u);  // play, stop, mute, pause, open, exit, next, previous
  // The points stand in the order in which the skin lists its buttons, so index i means the same
  // button in both. Other tests rely on that order too, for instance when they take button 3 as
  // Pause.
  const POINT expected[8] = {{kPlayX, kButtonY}, {kStopX, kButtonY}, {kMuteX, kRow2Y}, {kPauseX, kButtonY},
                             {kOpenX, kRow2Y},   {kExitX, kExitY},   {kNextX, kRow2Y}, {kPrevX, kRow2Y}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(player->Skin().GetButtons()[i]->GetX(), expected[i].x) << i;
    EXPECT_EQ(player->Skin().GetButtons()[i]->GetY(), expected[i].y) << i;
  }
  // Slider 0 is the play slider and slider 1 the volume slider. The size is asserted first because
  // the lines below index into the list.
  ASSERT_EQ(player->Skin().GetSliders().size(), 2u);
  EXPECT_EQ(player->Skin().GetSliders()[0]->GetX(), kPlaySliderX);
  EXPECT_EQ(player->Skin().GetSliders()[1]->max, 1000u);
  EXPECT_EQ(player->Skin().GetSliders()[1]->trackLength, kTrackWidth);
  EXPECT_EQ(player->Skin().GetSliders()[1]->thumbOffsetY, 2);
  EXPECT_EQ(player->Skin().GetMovieRect(), (RECT{2, 2, 22, 14}));
  EXPECT_EQ(player->Skin().GetWindowRect(), (RECT{0, 0, 64, 40}));
  EXPECT_EQ(player->GetPlayerName(), "Fixture");
  // Comparing the whole list checks that mode 0 was set and also that it was set exactly once.
  EXPECT_EQ(app.GetDisplayModesSet(), std::vector<int>{0});
  EXPECT_FALSE(app.Window().IsCursorShown());
}

// Started in full screen, the menu must offer "ウィンドウモード" before any
// file is opened: Init updates it once the display mode is set.
TEST_F(PlayerTest, InitUpdatesTheMenuAfterSettingTheDisplayMode) {
  // A copy taken inside the menu callback. Looking at the application's list after Init would show
  // the mode but not whether it was set before the menu was updated.
  std::vector<int> modesAtMenuUpdate;
  player = std::make_unique<CPlayer>(&app, [&](CPlayer*) {
    auto made = std::make_unique<FakePlayerWindow>();
    made->onMenuUpdate = [&] { modesAtMenuUpdate = app.GetDisplayModesSet(); };
    // The fixture keeps a plain pointer, taken before ownership passes to the player. It is valid
    // only as long as the player keeps its window.
    window = made.get();
    return made;
  });
  // The mode is chosen before Init, so Init itself has to apply it. The expected list {3} also
  // rules out a detour through mode 0.
  player->SetMode(3);
  ASSERT_TRUE(player->Init());
  EXPECT_EQ(window->menuUpdates, 1);
  EXPECT_EQ(modesAtMenuUpdate, std::vector<int>{3});
}

TEST_F(PlayerTest, ControlRectsHoldTheMovieEveryButtonAndTheWidenedSliders) {
  ASSERT_TRUE(Start());
  // The order is part of the check: movie, buttons in list order, then sliders. A slider's
  // rectangle is its track widened by 1 on the left, 2 above, 3 on the right and 4 below. The play
  // slider's 30 by 4 track at 32, 26 thus gives {31, 24, 65, 34}, which is not cut at the window's
  // width of 64.
  const std::vector<RECT> expected = {
      {2, 2, 22, 14},                                            // movie
      {30, 2, 38, 10}, {40, 2, 48, 10}, {30, 12, 38, 20},        // play, stop, mute
      {50, 2, 58, 10}, {40, 12, 48, 20}, {56, 32, 64, 40},       // pause, open, exit
      {50, 12, 58, 20}, {22, 12, 30, 20},                        // next, previous
      {32 - 1, 26 - 2, 32 + 30 + 3, 26 + 4 + 4},                 // play slider
      {2 - 1, 30 - 2, 2 + 30 + 3, 30 + 4 + 4}};                  // volume slider
  EXPECT_EQ(player->Skin().GetControlRects(), expected);
}

TEST_F(PlayerTest, MainPlaneIsTheBackgroundAndBoundsAreItsSourceWithoutASkinImage) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(player->Skin().GetMainPlane().GetWidth(), 64);
  ASSERT_EQ(player->Skin().GetMainPlane().GetHeight(), 40);
  EXPECT_EQ(player->Skin().GetMainPlane().GetPixel(10, 10) & 0xFFFFFF, kBackground);
  // With no skin image set, the bounds equal the 64 by 40 source rectangle that the layout gives
  // for the background.
  EXPECT_EQ(player->Skin().GetBoundsRect(), (RECT{0, 0, 64, 40}));
}

// One layout with a single part under test. The name becomes the suffix of the test's name, so it
// may hold only letters, digits and underscores.
struct PositionCase {
  const char* name;
  std::string part;  // one layout line after #window 320, 120
  int expectedX;
};

class FixPosition : public ::testing::TestWithParam<PositionCase> {};

// Negative coordinates count from the window's right edge; buttons subtract
// no width, the time glyphs subtract one glyph's width.
TEST_P(FixPosition, PlacesPartsFromTheRightEdge) {
  SkinTestFolder folder;
  fixture::WriteImages(folder, "player/default");
  folder.Put("player/default/layout.txt", "#window 320, 120\r\n#movie 0, 0, 0, 0\r\n"
                                            "#main_window back.bmp, 0, 0, 64, 40, 0, 0\r\n" +
                                                GetParam().part + "\r\n");
  CHeadlessApp app;
  // Declared before the player so that the recording back end is already in place when the player
  // is made, and the normal choice returns only after the player is destroyed.
  RecordingMedia media;
  CPlayer player(&app, nullptr);
  ASSERT_TRUE(player.Init());
  // Each case places either a button or a time display. A time display is not in the button list,
  // so its resolved position is read from the part table instead.
  if (!player.Skin().GetButtons().empty()) {
    EXPECT_EQ(player.Skin().GetButtons()[0]->GetX(), GetParam().expectedX);
  } else {
    EXPECT_EQ(player.Skin().GetPartTable()[FindPart("#playtime1")].x, GetParam().expectedX);
  }
}

// A negative x becomes width + x + 1, so -1 is the edge itself. With a width of 320, -25 gives 296
// and -1 gives 320, just outside. For the time display, -41 gives 280, and taking off the glyph
// width of 8 leaves 272.
INSTANTIATE_TEST_SUITE_P(
    Player, FixPosition,
    ::testing::Values(PositionCase{"ButtonFlushRight", "#btn_play1 buttons.bmp, 0, 0, 24, 24, -25, 0", 296},
                      PositionCase{"ButtonMinusOneIsOutside", "#btn_play1 buttons.bmp, 0, 0, 24, 24, -1, 0", 320},
                      PositionCase{"ButtonPositiveStays", "#btn_play1 buttons.bmp, 0, 0, 24, 24, 7, 0", 7},
                      PositionCase{"TimeSubtractsAGlyph", "#playtime1 digits.bmp, 0, 0, 8, 12, -41, 0", 272}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike a button, the background does subtract its own size: 64 - 1 + 1 - 64 = 0 across, and 40 -
// 1 + 1 - 40 = 0 down. Checking both opposite corners shows that it covers the window exactly.
TEST(PlayerFixPosition, BackgroundAtMinusOneWithTheWindowsWidthLandsAtZero) {
  SkinTestFolder folder;
  fixture::WriteImages(folder, "player/default");
  folder.Put("player/default/layout.txt",
               "#window 64, 40\r\n#movie -1, -1, 0, 0\r\n#main_window back.bmp, 0, 0, 64, 40, -1, -1\r\n");
  CHeadlessApp app;
  RecordingMedia media;
  CPlayer player(&app, nullptr);
  ASSERT_TRUE(player.Init());
  EXPECT_EQ(player.Skin().GetMainPlane().GetPixel(0, 0) & 0xFFFFFF, kBackground);
  EXPECT_EQ(player.Skin().GetMainPlane().GetPixel(63, 39) & 0xFFFFFF, kBackground);
  EXPECT_EQ(player.Skin().GetMovieRect(), (RECT{64, 40, 64, 40}));  // the movie subtracts nothing
}

// A shape picture makes the window's shape in place of the background, so
// the background's black art is drawn black and stays in the window.
TEST_F(PlayerTest, AShapePictureShapesTheWindowAndTheBackgroundStillDraws) {
  TestPicture back(64, 40, kBackground);
  back.Fill(10, 0, 8, 2, 0x000000);
  WriteBmp(folder.Path("player/default/back.bmp"), back);
  // The shape is placed at x = 4, so its black block at 20, 35 covers x 24 to 29 and y 35 to 39 of
  // the window. Columns 0 to 3 have no shape picture at all.
  TestPicture shape(60, 40, 0xFFFFFF);
  shape.Fill(20, 35, 6, 5, 0x000000);
  WriteBmp(folder.Path("player/default/shape.bmp"), shape);
  folder.Put("player/default/layout.txt", Layout() + "#shape shape.bmp, 4, 0\r\n");
  ASSERT_TRUE(Start());
  // In the main plane a colour of 0 means outside the window, so black art that lies inside must
  // be held there as something other than 0.
  const CDIB32& plane = player->Skin().GetMainPlane();
  EXPECT_NE(plane.GetPixel(12, 1) & 0xFFFFFF, 0u);  // black art: inside
  EXPECT_EQ(plane.GetPixel(26, 37) & 0xFFFFFF, 0u);  // the shape's black: outside
  EXPECT_EQ(plane.GetPixel(2, 35) & 0xFFFFFF, 0u);   // left of the shape: no picture, outside
  EXPECT_NE(plane.GetPixel(30, 20) & 0xFFFFFF, 0u);
  Frame();
  EXPECT_EQ(Pixel(12, 1), 0u);  // drawn as it is
  // The shape marks this pixel as outside in the plane, but the drawn frame still holds the
  // background's colour there.
  EXPECT_EQ(Pixel(26, 37), kBackground);
}

TEST_F(PlayerTest, ImageNamesWithWindowsFoldersAndOtherLetterCaseAreFound) {
  std::string layout = Layout();
  // The layout now uses a backslash and mixed case, while the file on disk is pictures/back.bmp.
  // On a case-sensitive file system the name can't be opened as written.
  layout.replace(layout.find("back.bmp"), 8, "Pictures\\BACK.Bmp");
  folder.Put("player/default/layout.txt", layout);
  std::filesystem::create_directories(folder.Path("player/default/pictures"));
  std::filesystem::rename(folder.Path("player/default/back.bmp"), folder.Path("player/default/pictures/back.bmp"));
  ASSERT_TRUE(Start());
  EXPECT_EQ(player->Skin().GetMainPlane().GetPixel(10, 10) & 0xFFFFFF, kBackground);
}

TEST_F(PlayerTest, ALayoutWithoutWindowMovieOrBackgroundIsRejectedOnTheFirstRead) {
  // Every pass starts from a fresh layout and turns one line into a comment, so each rejection is
  // due to that one missing line.
  for (const char* missing : {"#window", "#movie", "#main_window"}) {
    std::string layout = Layout();
    const std::size_t at = layout.find(missing);
    layout.insert(at, "//");
    folder.Put("player/default/layout.txt", layout);
    EXPECT_FALSE(Start()) << missing;
  }
}

TEST_F(PlayerTest, AFailedReReadKeepsTheOldSkinDrawable) {
  ASSERT_TRUE(Start());
  Frame();
  // Buttons show their state one frame late, so a second frame lets the picture settle before it
  // is kept for comparison.
  Frame();
  const CDIB32 before = frame;
  // The name and window lines come before the button line, which has two numbers where a full one
  // has six. The checks below therefore show that values read before the failure do not leak into
  // the running skin.
  folder.Put("player/default/layout.txt", "#name Broken\r\n#window 10, 10\r\n#btn_play1 x.bmp, 1, 2\r\n");
  EXPECT_FALSE(player->ApplyLayout());
  EXPECT_EQ(player->GetPlayerName(), "Fixture");
  EXPECT_EQ(player->Skin().GetWindowRect(), (RECT{0, 0, 64, 40}));
  Frame();
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(frame.GetPixel(x, y), before.GetPixel(x, y)) << x << "," << y;
}

TEST_F(PlayerTest, ALayoutWithoutWindowKeepsThePreviousPlayersSize) {
  ASSERT_TRUE(Start());
  std::string layout = Layout("Other");
  // Overwriting the first two characters makes the line a comment. The same omission is rejected
  // on a first read, but here the earlier player supplies the 64 by 40 size.
  layout.replace(layout.find("#window"), 2, "//");
  fixture::WritePlayer(folder, "other", layout);
  player->SetPlayerFolder("other");
  ASSERT_TRUE(player->ApplyLayout());
  EXPECT_EQ(player->GetPlayerName(), "Other");
  EXPECT_EQ(player->Skin().GetWindowRect(), (RECT{0, 0, 64, 40}));
}

TEST_F(PlayerTest, ReApplyingKeepsThePausedStateAndSliderValues) {
  ASSERT_TRUE(Start());
  OpenAndPlay();
  player->Pause();
  player->Skin().GetSliders()[1]->value = 321;
  ASSERT_TRUE(player->ApplyLayout());
  EXPECT_TRUE(player->Transport().IsPaused());
  // The cast is unchecked and relies on the button order: 0 is Play and 3 is Pause. While paused,
  // Play is enabled so that it can resume, and Pause is disabled.
  auto* play = static_cast<CGUIPlayerButtonLister*>(player->Skin().GetButtons()[0]->GetEvent());
  auto* pause = static_cast<CGUIPlayerButtonLister*>(player->Skin().GetButtons()[3]->GetEvent());
  EXPECT_TRUE(play->IsEnabled());
  EXPECT_FALSE(pause->IsEnabled());
  EXPECT_EQ(player->Skin().GetSliders()[1]->value, 321u);
  EXPECT_EQ(player->Skin().GetSliders()[0]->max, 10000u);
}

TEST_F(PlayerTest, APlayerWithoutVolumeSliderAndBackRestoresTheOldSlider) {
  ASSERT_TRUE(Start());
  // Kept to compare identity later: the slider has to outlive a skin that doesn't show it, and the
  // same object must come back with its value and its lock.
  CGUISlider* volume = player->Skin().GetSliders()[1].get();
  player->SetMute(true);
  volume->value = 123;
  std::string layout = Layout("NoVolume");
  layout.replace(layout.find("#volume_slider"), 2, "//");
  fixture::WritePlayer(folder, "novolume", layout);
  player->SetPlayerFolder("novolume");
  ASSERT_TRUE(player->ApplyLayout());
  EXPECT_EQ(player->Skin().GetSliders().size(), 1u);
  player->SetPlayerFolder("default");
  ASSERT_TRUE(player->ApplyLayout());
  ASSERT_EQ(player->Skin().GetSliders().size(), 2u);
  EXPECT_EQ(player->Skin().GetSliders()[1].get(), volume);
  EXPECT_EQ(volume->value, 123u);
  EXPECT_TRUE(volume->GetEvent()->IsLocked());
}

TEST_F(PlayerTest, ASkinWithoutPauseHasNoPauseButtonAndTheCommandsStillWork) {
  std::string layout = Layout();
  // Inserting the slashes moves the found text to at + 2, so the search goes on from at + 3.
  // Starting again at the same place would find the same line forever.
  for (std::size_t at = layout.find("#btn_pause"); at != std::string::npos; at = layout.find("#btn_pause", at + 3))
    layout.insert(at, "//");
  folder.Put("player/default/layout.txt", layout);
  ASSERT_TRUE(Start());
  EXPECT_EQ(player->Skin().GetButtons().size(), 7u);
  OpenAndPlay();
  // Both commands are called on the player directly and must return 0 although no Pause button
  // exists to reflect the state.
  EXPECT_EQ(player->Pause(), 0);
  EXPECT_EQ(player->Stop(), 0);
}

TEST_F(PlayerTest, CatalogueListsTheFixtureAndTheSettingsAreSavedOnDestruction) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(player->GetPlayerInfoList().size(), 1u);
  EXPECT_EQ(player->GetPlayerInfoList()[0].name, "Fixture");
  EXPECT_EQ(player->GetPlayerFolders(), std::vector<std::string>{"default"});
  player->SetSkinImage("skin/none.bmp");
  // Destroying the player is what writes the settings, so it has to happen before they are loaded
  // back.
  player.reset();
  PlayerSettings saved;
  LoadSettings(saved);
  EXPECT_EQ(saved.skinImagePath, "skin/none.bmp");
  EXPECT_EQ(saved.playerFolder, "default");
}

}  // namespace
