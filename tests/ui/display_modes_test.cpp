// The display-mode commands on the real player: a movie that plays is
// paused across the switch and goes on; one that does not play is left
// as it is.
#include "kit/window/commands.h"
#include "real_player_fixture.h"

namespace {

TEST_F(RealPlayerTest, ASwitchPausesAndResumesOnlyWhatPlays) {
  media.state->video = true;
  ASSERT_EQ(player->Open("movie.avi"), 0);
  window_->OnCommand(command::kDesktopMode);
  EXPECT_EQ(player->GetDisplayMode(), 1);
  EXPECT_FALSE(player->Transport().IsActive()) << "a stopped movie stays stopped";
  EXPECT_EQ(Count("Pause") + Count("Resume"), 0);
  window_->OnCommand(command::kWindowMode);
  OpenAndPlay(10000, true);
  window_->OnCommand(command::kFullScreen640);
  EXPECT_EQ(player->GetDisplayMode(), 3);
  EXPECT_TRUE(player->Transport().GetTransport().IsPlaying());
  EXPECT_EQ(Count("Pause"), 1);
  EXPECT_EQ(Count("Resume"), 1);
}

}  // namespace
