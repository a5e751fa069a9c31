// What the fixture player draws into the back buffer, frame by frame.
#include "kit/window/commands.h"
#include "player_fixture.h"

namespace {

using namespace fixture;

class DrawingTest : public PlayerTest {
 protected:
  // The colour inside a button (clear of its keyed top-left pixel).
  std::uint32_t PlayButton() const { return Pixel(kPlayX + 4, kButtonY + 4); }
  // The glyph drawn in cell i of a time display starting at x.
  int GlyphAt(int x, int cell) const {
    const std::uint32_t c = Pixel(x + cell * 4 + 2, kDigitY + 3);
    return static_cast<int>((c >> 8) / 16) - 1;
  }
  std::vector<int> Time(int x) const {
    std::vector<int> glyphs;
    for (int cell = 0; cell < 5; ++cell) glyphs.push_back(GlyphAt(x, cell));
    return glyphs;
  }
};

TEST_F(DrawingTest, ATransportButtonShowsItsFourStatesOneFrameLate) {
  ASSERT_TRUE(Start());
  Frame();
  Frame();
  EXPECT_EQ(PlayButton(), kState[3]);  // nothing opened: disabled
  ASSERT_EQ(player->Open("a.wav"), 0);
  const int x = kPlayX + 4, y = kButtonY + 4;
  Frame(x, y);
  EXPECT_EQ(PlayButton(), kState[3]);  // the offset of the frame before
  Frame(x, y);
  EXPECT_EQ(PlayButton(), kState[1]);  // mouse over
  Frame(x, y, true);
  Frame(x, y, true);
  EXPECT_EQ(PlayButton(), kState[2]);  // held
  Frame(0, 39);
  Frame(0, 39);
  EXPECT_EQ(PlayButton(), kState[0]);  // normal
  Frame(x, y);
  Frame(x, y, true);
  Frame(x, y);  // clicked: its command goes, and it shows so
  Frame(x, y);
  EXPECT_EQ(PlayButton(), kState[3]);
  EXPECT_EQ(window->commands.sent, std::vector<int>{command::kPlayOrResume});
  ASSERT_EQ(player->Play(), 0);  // what the command does: Play becomes disabled
  Frame(x, y);
  Frame(x, y);
  EXPECT_EQ(PlayButton(), kState[3]);
}

TEST_F(DrawingTest, TheKeyPixelOfAStateImageShowsTheBackground) {
  ASSERT_TRUE(Start());
  Frame();
  Frame();
  EXPECT_EQ(Pixel(kPlayX, kButtonY), kBackground);
  EXPECT_EQ(Pixel(kPlayX + 1, kButtonY), kState[3]);
}

TEST_F(DrawingTest, MuteAndOpenChooseTheirOwnImages) {
  ASSERT_TRUE(Start());
  Frame();
  EXPECT_EQ(Pixel(kMuteX + 4, kRow2Y + 4), kSixState[3]);  // not muted, normal
  EXPECT_EQ(Pixel(kOpenX + 4, kRow2Y + 4), kSixState[3]);
  Frame(kOpenX + 4, kRow2Y + 4);
  EXPECT_EQ(Pixel(kOpenX + 4, kRow2Y + 4), kSixState[4]);  // over
  Frame(kMuteX + 4, kRow2Y + 4);
  Frame(kMuteX + 4, kRow2Y + 4);
  EXPECT_EQ(Pixel(kMuteX + 4, kRow2Y + 4), kSixState[4]);  // over
  Frame(kMuteX + 4, kRow2Y + 4, true);
  EXPECT_EQ(Pixel(kMuteX + 4, kRow2Y + 4), kSixState[5]);  // held over
  Frame(kMuteX + 4, kRow2Y + 4);
  EXPECT_EQ(window->commands.sent, std::vector<int>{command::kMute});
  player->SetMute(true);  // what the command does, whoever sends it
  Frame(0, 39);
  EXPECT_EQ(Pixel(kMuteX + 4, kRow2Y + 4), kSixState[0]);  // muted, normal
}

TEST_F(DrawingTest, TimeDisplayDropsTheHoursAndDrawsTheSeparator) {
  ASSERT_TRUE(Start());
  OpenAndPlay(3599999);
  media.state->position = 61 * 60000 + 5000;  // 61:05
  Frame();
  EXPECT_EQ(Time(kPositionX), (std::vector<int>{0, 1, 10, 0, 5}));
  EXPECT_EQ(Time(kLengthX), (std::vector<int>{5, 9, 10, 5, 9}));
  EXPECT_EQ(Pixel(kSeparatorX + 2, kDigitY + 3), Glyph(11));
  EXPECT_EQ(Pixel(kPositionX, kDigitY), kBackground);  // glyph key pixel
}

TEST_F(DrawingTest, ANegativePositionShowsZeroAndTheSliderAtItsEnd) {
  ASSERT_TRUE(Start());
  OpenAndPlay(10000);
  media.state->position = -5;
  Frame();
  EXPECT_EQ(Time(kPositionX), (std::vector<int>{0, 0, 10, 0, 0}));
  EXPECT_EQ(player->Skin().GetSliders()[0]->value, 10000u);  // unsigned comparison
}

TEST_F(DrawingTest, SlidersDrawTrackAndThumbUnlessLocked) {
  ASSERT_TRUE(Start());
  Frame();
  // The play slider is locked before anything plays: its track only.
  EXPECT_EQ(Pixel(kPlaySliderX + 1, kPlaySliderY + 1), kTrack);
  // The volume slider at full volume: thumb centred at the track's end.
  EXPECT_EQ(Pixel(kVolumeX + kTrackWidth - 1, kVolumeY + 2), kThumb[0]);
  EXPECT_EQ(Pixel(kVolumeX + 10, kVolumeY + 2), kTrack);
  OpenAndPlay(10000);
  media.state->position = 5000;
  Frame();
  // Half way: the thumb (4 wide) starts 2 left of the track's middle.
  EXPECT_EQ(Pixel(kPlaySliderX + 15 - 2 + 1, kPlaySliderY + 2), kThumb[0]);
}

TEST_F(DrawingTest, TheSkinPointerReplacesTheCursorInsideTheBounds) {
  ASSERT_TRUE(Start());
  Frame(10, 30 + 6);
  EXPECT_FALSE(app.Window().IsCursorShown());
  EXPECT_EQ(Pixel(11, 37), kPointer);
  EXPECT_EQ(Pixel(10, 36), kBackground);  // its key pixel
  app.Window().SetForeground(false);
  Frame(10, 36);
  EXPECT_TRUE(app.Window().IsCursorShown());
  EXPECT_EQ(Pixel(11, 37), kBackground);
  app.Window().SetForeground(true);
  app.SetMenuMode(true);
  Frame(10, 36);
  EXPECT_TRUE(app.Window().IsCursorShown());
  app.SetMenuMode(false);
  window->overPlaylist = true;
  Frame(10, 36);
  EXPECT_TRUE(app.Window().IsCursorShown());
}

TEST_F(DrawingTest, TheSystemCursorSwitchesOnlyWhenThePointerCrossesTheBounds) {
  ASSERT_TRUE(Start());
  const int changesAtStart = app.Window().GetCursorChanges();
  for (int i = 0; i < 3; ++i) Frame(10 + i, 36);
  EXPECT_EQ(app.Window().GetCursorChanges(), changesAtStart);  // hidden since Init, and stays so
  app.Window().SetForeground(false);
  for (int i = 0; i < 3; ++i) Frame(10 + i, 36);
  EXPECT_EQ(app.Window().GetCursorChanges(), changesAtStart + 1);
}

TEST_F(DrawingTest, OutsideWindowModeNothingIsDrawnAndTheCursorIsHidden) {
  ASSERT_TRUE(Start());
  player->SetMode(2);
  Frame(10, 36);
  EXPECT_FALSE(app.Window().IsCursorShown());
  EXPECT_EQ(Pixel(20, 20), 0u);
}

}  // namespace
