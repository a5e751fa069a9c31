// The skin's buttons on the real player and its window: each click or
// press goes through the command table and does what the button says.
#include <functional>

#include "kit/window/commands.h"
#include "real_player_fixture.h"

namespace {

using namespace fixture;

struct ButtonCase {
  const char* name;
  int x, y;
  std::function<void(RealPlayerTest&)> before;
  std::function<void(RealPlayerTest&)> after;  // what a click did
};

class SkinButtonTest : public RealPlayerTest, public testing::WithParamInterface<ButtonCase> {};

void Opened(RealPlayerTest& t) { ASSERT_EQ(t.player->Open("song.wav"), 0); }

TEST_P(SkinButtonTest, ClickDoesWhatTheButtonSays) {
  const ButtonCase& c = GetParam();
  if (c.before) c.before(*this);
  Click(c.x + 4, c.y + 4);
  c.after(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SkinButtonTest,
    testing::Values(
        ButtonCase{"PlayPlays", kPlayX, kButtonY, Opened,
                   [](RealPlayerTest& t) {
                     EXPECT_TRUE(t.player->GetTransport().IsPlaying());
                     EXPECT_EQ(t.Count("Play"), 1);
                   }},
        ButtonCase{"PlayResumesAPause", kPlayX, kButtonY,
                   [](RealPlayerTest& t) {
                     t.OpenAndPlay();
                     t.player->Pause();
                   },
                   [](RealPlayerTest& t) {
                     EXPECT_TRUE(t.player->GetTransport().IsPlaying());
                     EXPECT_EQ(t.Count("Resume"), 1);
                   }},
        ButtonCase{"PlayWithNothingOpenDoesNothing", kPlayX, kButtonY, {},
                   [](RealPlayerTest& t) { EXPECT_EQ(t.Count("Play"), 0); }},
        ButtonCase{"StopStops", kStopX, kButtonY, [](RealPlayerTest& t) { t.OpenAndPlay(); },
                   [](RealPlayerTest& t) { EXPECT_FALSE(t.player->IsActive()); }},
        ButtonCase{"PausePauses", kPauseX, kButtonY, [](RealPlayerTest& t) { t.OpenAndPlay(); },
                   [](RealPlayerTest& t) { EXPECT_TRUE(t.player->IsPaused()); }},
        ButtonCase{"MuteMutesAndLocksTheVolume", kMuteX, kRow2Y, {},
                   [](RealPlayerTest& t) {
                     EXPECT_TRUE(t.player->IsMuted());
                     EXPECT_EQ(t.player->GetMedia()->GetVolume(), -10000);
                     EXPECT_TRUE(t.player->GetSliders()[1]->GetEvent()->IsLocked());
                   }},
        ButtonCase{"OpenAsksForAFile", kOpenX, kRow2Y, {},
                   [](RealPlayerTest& t) {
                     ASSERT_EQ(t.dialogs_->asked.size(), 1u);
                     EXPECT_EQ(t.dialogs_->asked[0].kind, "open");
                   }},
        ButtonCase{"ExitEndsTheFrameLoop", kExitX, kExitY, {},
                   [](RealPlayerTest& t) { EXPECT_FALSE(t.app.IsRunning()); }}),
    [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST_F(RealPlayerTest, PlayClickedTwicePlaysOnce) {
  ASSERT_EQ(player->Open("song.wav"), 0);
  Click(kPlayX + 4, kButtonY + 4);
  Click(kPlayX + 4, kButtonY + 4);
  EXPECT_EQ(Count("Play"), 1);
}

TEST_F(RealPlayerTest, ExitActsOnce) {
  Click(kExitX + 4, kExitY + 4);
  app.SetRunning();
  Click(kExitX + 4, kExitY + 4);
  EXPECT_TRUE(app.IsRunning());
}

// Mute toggles on a release over it, wherever the press was, and shows it.
TEST_F(RealPlayerTest, MuteTogglesOnAReleaseOverItAndShowsIt) {
  Step(0, 0, true);
  Step(kMuteX + 4, kRow2Y + 4, true);
  Step(kMuteX + 4, kRow2Y + 4);
  EXPECT_TRUE(player->IsMuted());
  Step(0, 39);
  EXPECT_EQ(Pixel(kMuteX + 4, kRow2Y + 4), kSixState[0]);  // muted, normal
  Click(kMuteX + 4, kRow2Y + 4);
  EXPECT_FALSE(player->IsMuted());
}

}  // namespace
