// The transport state machine, end of track, clicks on the movie, and the
// buttons that act on the player.
#include "kit/window/commands.h"
#include "player_fixture.h"
#include "transport_state.h"

namespace {

using namespace fixture;

class TransportTest : public PlayerTest {
 protected:
  Transport State() const { return TransportOf(*player); }
  const std::vector<std::string>& Calls() const { return media.state->calls; }
};

TEST_F(TransportTest, ButtonsFollowPlayPauseResumeStopAndEndOfTrack) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(State(), kNothingOpened);
  media.state->length = 5000;
  const int menuUpdatesBefore = window->menuUpdates;
  ASSERT_EQ(player->Open("a.wav"), 0);
  EXPECT_TRUE(player->Transport().IsFileOpened());
  EXPECT_EQ(window->menuUpdates, menuUpdatesBefore + 1);
  EXPECT_EQ(State(), kOpened);
  ASSERT_EQ(player->Play(), 0);
  EXPECT_EQ(State(), kPlaying);
  EXPECT_FALSE(app.IsRedrawEachTurn());
  EXPECT_EQ(player->Skin().GetSliders()[0]->max, 5000u);
  player->Pause();
  EXPECT_EQ(State(), kPaused);
  EXPECT_TRUE(player->Transport().IsActive());
  EXPECT_TRUE(app.IsRedrawEachTurn());
  player->Play();  // after a pause, Play resumes
  EXPECT_EQ(State(), kPlaying);
  EXPECT_EQ(Calls().back(), "Resume");
  player->Stop();
  EXPECT_EQ(State(), kOpened);
  EXPECT_FALSE(player->Transport().IsActive());
  player->Play();
  media.state->position = 5000;
  Frame();
  EXPECT_EQ(State(), kOpened);
  EXPECT_EQ(media.state->position, 0);  // rewound
}

// With nothing open Play changes nothing: the loop keeps drawing the face,
// since no media timer takes over.
TEST_F(TransportTest, PlayWithNothingOpenChangesNothing) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(player->Play(), -1);
  EXPECT_EQ(State(), kNothingOpened);
  EXPECT_FALSE(player->Transport().IsActive());
  EXPECT_TRUE(app.IsRedrawEachTurn());
  EXPECT_EQ(player->Open(nullptr), -1);
}

// A file that fails to open while another plays: the other is gone with
// its back end, so nothing is open. Play does nothing, Stop enables
// nothing, the time shows zero, and the next good file plays.
TEST_F(TransportTest, AFailedOpenWhilePlayingLeavesNothingOpen) {
  ASSERT_TRUE(Start());
  const struct {
    const char* how;
    bool noBackEnd;
    int openResult;
  } failures[] = {{"no back end takes it", true, 0}, {"the back end refuses it", false, 3}};
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.how);
    OpenAndPlay(10000);
    media.state->position = 4000;
    Frame();
    media.state->noBackEnd = failure.noBackEnd;
    media.state->openResult = failure.openResult;
    const int menuUpdatesBefore = window->menuUpdates;
    EXPECT_EQ(player->Open("broken.wav"), -1);
    if (!failure.noBackEnd) {
      EXPECT_EQ(Calls().back(), "Close");
    }
    EXPECT_EQ(window->menuUpdates, menuUpdatesBefore + 1);
    EXPECT_FALSE(player->Transport().IsFileOpened());
    EXPECT_EQ(State(), kNothingOpened);
    EXPECT_FALSE(player->Transport().IsActive());
    EXPECT_TRUE(app.IsRedrawEachTurn());
    const size_t callsBefore = Calls().size();
    EXPECT_EQ(player->Play(), -1);
    EXPECT_EQ(Calls().size(), callsBefore);  // the refusing back end is not started
    EXPECT_EQ(State(), kNothingOpened);
    player->Stop();
    EXPECT_EQ(State(), kNothingOpened);
    Frame();
    EXPECT_EQ(player->Skin().GetTimeDisplay()->position, 0);
    EXPECT_EQ(player->Skin().GetTimeDisplay()->length, 0);
    EXPECT_EQ(player->Transport().GetPlayback().position, 0);
    media.state->noBackEnd = false;
    media.state->openResult = 0;
  }
  OpenAndPlay(10000);
  EXPECT_EQ(State(), kPlaying);
}

TEST_F(TransportTest, EndOfTrackAsksThePlaylistSynchronouslyAfterStoppingAtZero) {
  ASSERT_TRUE(Start());
  *player->GetOption(command::kOptionRepeat) = true;
  OpenAndPlay(3000);
  bool stoppedAtZeroWhenTold = false;
  window->playlistHook.onMessage = [&](UINT, WPARAM) {
    stoppedAtZeroWhenTold = !player->Transport().IsActive() && media.state->position == 0;
  };
  media.state->position = 3000;
  Frame();
  ASSERT_EQ(window->playlistHook.messages.size(), 1u);
  EXPECT_EQ(window->playlistHook.messages[0], (std::pair<UINT, WPARAM>{WM_PLAYLIST_NEXT, 1}));
  EXPECT_TRUE(stoppedAtZeroWhenTold);
}

TEST_F(TransportTest, RepeatTrackPlaysAgainWithoutTellingThePlaylist) {
  ASSERT_TRUE(Start());
  *player->GetOption(command::kOptionLoop) = true;
  OpenAndPlay(3000);
  media.state->position = 3500;
  Frame();
  EXPECT_TRUE(window->playlistHook.messages.empty());
  EXPECT_TRUE(player->Transport().IsActive());
  EXPECT_EQ(State(), kPlaying);
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Play"), 2);
  EXPECT_EQ(media.state->position, 0);
}

TEST_F(TransportTest, MediaOfLengthZeroNeverEnds) {
  ASSERT_TRUE(Start());
  OpenAndPlay(0);
  media.state->position = 99999;
  Frame();
  EXPECT_TRUE(player->Transport().IsActive());
  EXPECT_TRUE(window->playlistHook.messages.empty());
}

TEST_F(TransportTest, ALengthLearntWhilePlayingEndsTheTrack) {
  ASSERT_TRUE(Start());
  OpenAndPlay(0);
  media.state->position = 1200;
  Frame();
  EXPECT_TRUE(player->Transport().IsActive());
  media.state->length = 1200;  // the stream told its length at its end
  Frame();
  EXPECT_FALSE(player->Transport().IsActive());
  EXPECT_EQ(window->playlistHook.messages.size(), 1u);
  EXPECT_EQ(player->Skin().GetTimeDisplay()->length, 1200);
}

// An estimate the stream plays past grows ahead of the position: the track
// goes on to its real end, and the time display shows the new length.
TEST_F(TransportTest, ALengthCorrectedWhilePlayingIsFollowed) {
  ASSERT_TRUE(Start());
  OpenAndPlay(1000);
  media.state->length = 1601;
  media.state->position = 1600;
  Frame();
  EXPECT_TRUE(player->Transport().IsActive());
  EXPECT_EQ(player->Skin().GetTimeDisplay()->length, 1601);
  media.state->length = 1750;
  media.state->position = 1750;
  Frame();
  EXPECT_FALSE(player->Transport().IsActive());
  EXPECT_EQ(window->playlistHook.messages.size(), 1u);
}

TEST_F(TransportTest, ClickOnTheMoviePausesAndResumesOnlyWithVideo) {
  ASSERT_TRUE(Start());
  OpenAndPlay(100000, false);
  Frame(10, 8);
  Frame(10, 8, true);
  Frame(10, 8);
  EXPECT_FALSE(player->Transport().IsPaused());  // audio only: nothing to click on
  media.state->video = true;
  Frame(10, 8, true);
  EXPECT_TRUE(player->Transport().IsPaused());
  Frame(10, 8);
  Frame(10, 8, true);  // presses are ignored for two frames after the click
  EXPECT_TRUE(player->Transport().IsPaused());
  Frame(10, 8);
  Frame(10, 8, true);
  EXPECT_FALSE(player->Transport().IsPaused());
}

TEST_F(TransportTest, ABelowTheMovieClickDoesNothingButFullScreenTakesTheWholeScreen) {
  ASSERT_TRUE(Start());
  OpenAndPlay(100000, true);
  Frame(10, 36);
  Frame(10, 36, true);
  EXPECT_FALSE(player->Transport().IsPaused());
  Frame(10, 36);
  player->SetMode(3);
  Frame(600, 400, true);
  EXPECT_TRUE(player->Transport().IsPaused());
}

TEST_F(TransportTest, OpeningAudioOutsideWindowModeReturnsToTheWindow) {
  ASSERT_TRUE(Start());
  player->SetMode(1);
  ASSERT_EQ(player->Open("a.wav"), 0);
  EXPECT_EQ(hook.messages.back(), (std::pair<UINT, WPARAM>{WM_COMMAND, command::kWindowMode}));
  // Cleared so that the check after a.avi sees only what that opening sent.
  hook.messages.clear();
  media.state->video = true;
  ASSERT_EQ(player->Open("a.avi"), 0);
  EXPECT_TRUE(hook.messages.empty());
}

// A click sends the button's command only while its rule enables it.
TEST_F(TransportTest, ClickingPlaySendsItsCommandWhileItIsEnabled) {
  ASSERT_TRUE(Start());
  auto click = [this] {
    Frame(kPlayX + 4, kButtonY + 4);
    Frame(kPlayX + 4, kButtonY + 4, true);
    Frame(kPlayX + 4, kButtonY + 4);
  };
  click();  // nothing opened
  EXPECT_TRUE(window->commands.sent.empty());
  ASSERT_EQ(player->Open("a.wav"), 0);
  click();
  EXPECT_EQ(window->commands.sent, std::vector<int>{command::kPlayOrResume});
  ASSERT_EQ(player->Play(), 0);
  click();  // playing
  EXPECT_EQ(window->commands.sent.size(), 1u);
}

TEST_F(TransportTest, ExitSendsItsCommandOnceAndOpenOnAReleaseOverIt) {
  ASSERT_TRUE(Start());
  for (int i = 0; i < 2; ++i) {
    Frame(kExitX + 4, kExitY + 4);
    Frame(kExitX + 4, kExitY + 4, true);
    Frame(kExitX + 4, kExitY + 4);
  }
  EXPECT_EQ(window->commands.sent, std::vector<int>{command::kQuit});

  Frame(0, 0, true);  // pressed elsewhere, released over Open
  Frame(kOpenX + 4, kRow2Y + 4, true);
  Frame(kOpenX + 4, kRow2Y + 4);
  EXPECT_EQ(window->commands.sent, (std::vector<int>{command::kQuit, command::kOpen}));
}

TEST_F(TransportTest, MuteIsHeldFromAPressUntilAReleaseOverItAndLocksTheVolumeSlider) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(player->Open("a.wav"), 0);
  auto* mute = static_cast<CGUIPlayerButtonLister*>(player->Skin().GetButtons()[2]->GetEvent());
  Frame(kMuteX + 4, kRow2Y + 4);
  Frame(kMuteX + 4, kRow2Y + 4, true);
  EXPECT_TRUE(mute->IsToggled());  // held
  Frame(0, 0, true);
  Frame(0, 0);
  EXPECT_TRUE(mute->IsToggled());  // released outside: still held
  EXPECT_TRUE(window->commands.sent.empty());
  Frame(0, 0, true);
  Frame(kMuteX + 4, kRow2Y + 4, true);
  Frame(kMuteX + 4, kRow2Y + 4);  // a release over it sends, wherever the press was
  EXPECT_EQ(window->commands.sent, std::vector<int>{command::kMute});
  EXPECT_FALSE(mute->IsToggled());
  player->SetMute(true);
  EXPECT_TRUE(mute->IsChecked());
  EXPECT_TRUE(player->Skin().GetSliders()[1]->GetEvent()->IsLocked());
  EXPECT_EQ(player->Transport().GetMedia()->GetVolume(), -10000);
}

}  // namespace
