// Gapless playback as the player sees it: while a track plays the media is
// offered the file that follows; when that file began to sound, the player
// shows it as the end of a track would, without stopping or opening.
#include <algorithm>

#include "kit/window/commands.h"
#include "kit/window/messages.h"
#include "player_fixture.h"

namespace {

class GaplessTest : public PlayerTest {
 protected:
  bool Called(const std::string& call) const {
    const std::vector<std::string>& calls = media.state->calls;
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
  void SetRepeatTrack(bool on) { *player->GetOption(command::kOptionLoop) = on; }
  void SetRepeatList(bool on) { *player->GetOption(command::kOptionRepeat) = on; }
};

TEST_F(GaplessTest, TheFollowingFileIsOfferedByTheRepeatAndPlaylistRules) {
  ASSERT_TRUE(Start());
  window->following = "next.wav";
  window->first = "first.wav";
  OpenAndPlay();
  const struct {
    bool repeatTrack, repeatList;
    std::string following, offered;
  } cases[] = {
      {false, false, "next.wav", "Next next.wav"},
      {true, false, "next.wav", "Next song.wav"},   // the track itself
      {false, false, "", "Next "},                  // the end of the list: nothing follows
      {false, true, "", "Next first.wav"},          // a repeated list starts again
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offered);
    SetRepeatTrack(c.repeatTrack);
    SetRepeatList(c.repeatList);
    window->following = c.following;
    Frame();
    EXPECT_EQ(media.state->calls.back(), c.offered);
  }
}

// The file that began shows: its length on the slider and the time
// display, its path for the desktop's controls with a jump to 0; the
// playlist moves on, but not when the track repeats.
TEST_F(GaplessTest, AFileThatBeganShowsAsTheNextTrack) {
  ASSERT_TRUE(Start());
  for (bool repeatTrack : {false, true}) {
    SCOPED_TRACE(repeatTrack ? "repeat track" : "next entry");
    SetRepeatTrack(repeatTrack);
    window->following = "next.wav";
    OpenAndPlay(10000);
    media.state->position = 9900;
    Frame();
    const int seeks = player->Transport().GetPlayback().seekCount;
    const int followed = window->entriesFollowed;
    media.state->calls.clear();
    media.state->begun = repeatTrack ? "song.wav" : "next.wav";
    media.state->length = 7000;
    media.state->position = 40;
    Frame();
    EXPECT_EQ(player->Skin().GetSliders()[0]->max, 7000u);
    EXPECT_EQ(player->Skin().GetTimeDisplay()->length, 7000);
    EXPECT_EQ(player->Transport().GetPlayback().path, repeatTrack ? "song.wav" : "next.wav");
    EXPECT_EQ(player->Transport().GetPlayback().seekCount, seeks + 1);
    EXPECT_EQ(window->entriesFollowed, followed + (repeatTrack ? 0 : 1));
    EXPECT_TRUE(player->Transport().IsActive());
    EXPECT_FALSE(Called("Stop"));
    EXPECT_TRUE(window->playlistHook.messages.empty());
  }
}

// A file that cannot follow (nothing after the last entry) ends as before:
// stopped at 0, and the playlist told.
TEST_F(GaplessTest, WithNothingToFollowTheTrackEndsAsBefore) {
  ASSERT_TRUE(Start());
  OpenAndPlay(3000);
  media.state->position = 3000;
  Frame();
  EXPECT_TRUE(Called("Stop"));
  EXPECT_EQ(media.state->position, 0);
  ASSERT_EQ(window->playlistHook.messages.size(), 1u);
  EXPECT_EQ(window->playlistHook.messages[0].first, static_cast<UINT>(WM_PLAYLIST_NEXT));
}

}  // namespace
