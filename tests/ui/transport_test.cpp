// The transport beyond the buttons: play/pause, the playlist's next and
// previous entries by the end of a track's rules, jumps, the volume.
#include "ui/transport.h"

#include <gtest/gtest.h>

#include "kit/app/headless_app.h"
#include "kit/file/file.h"
#include "support/temp_folder.h"
#include "ui/playlist.h"
#include "ui/user_notices.h"
#include "ui_fakes.h"

namespace {

class TransportTest : public testing::Test {
 protected:
  void SetUp() override { CFile::SetBaseDirectory(temp_.Path()); }

  // A playlist of n entries with the player on the entry at index,
  // playing, paused or stopped there.
  void On(int n, int index, const char* state, int position = 0) {
    for (int i = 0; i < n; ++i) playlist_.AddToPlaylist(std::string(1, char('a' + i)) + ".mp3");
    playlist_.SetCurrent(index);
    player_.Open(playlist_.Entries()[index]);
    if (std::string(state) != "stopped") player_.Play();
    if (std::string(state) == "paused") player_.Pause();
    player_.playback.position = position;
    player_.playback.length = 60000;
    player_.TakeLog();
  }
  void RepeatPlaylist() { *player_.GetOption(command::kOptionRepeat) = true; }

  TempFolder temp_;
  CHeadlessApp app_;
  RecordingPlayer player_{&app_};
  CPlaylist playlist_;
  std::vector<std::string> shown_;
  CUserNotices notices_{[this](const std::string& text) { shown_.push_back(text); }};
  // Last, because members are built in the order of declaration and the transport is given the
  // three objects above it.
  CTransport transport_{player_, playlist_, notices_};
};

// One row of the table: the starting point, the step, and what must follow. The calls are compared
// with the whole log, so an additional call fails the case too.
struct StepCase {
  // Becomes the end of the generated test's name, so it has to be unique and free of blanks and
  // punctuation.
  const char* name;
  bool next;  // else previous
  int entries, index;
  const char* state;
  int position;
  bool repeat;
  const char* calls;
  int indexAfter;
};

class StepTest : public TransportTest, public testing::WithParamInterface<StepCase> {};

TEST_P(StepTest, FollowsTheEndOfATracksRules) {
  const StepCase& c = GetParam();
  On(c.entries, c.index, c.state, c.position);
  if (c.repeat) RepeatPlaylist();
  c.next ? transport_.Next() : transport_.Previous();
  EXPECT_EQ(player_.TakeLog(), c.calls);
  EXPECT_EQ(playlist_.CurrentIndex(), c.indexAfter);
}

// With three entries, next from index 2 would be 3, past the end: without repeat that logs Stop
// and the index stays 2, with repeat it wraps to 0. Previous at 2500 ms goes from 2 to 1, but at
// 3001 ms it seeks to 0 and stays on 2. From a paused or stopped track, next logs Open alone, so
// the new entry waits for Play.
INSTANTIATE_TEST_SUITE_P(
    Table, StepTest,
    testing::Values(
        StepCase{"NextPlays", true, 3, 0, "playing", 0, false, "Open:b.mp3 Stop Play", 1},
        StepCase{"NextOnlyOpensWhenPaused", true, 3, 0, "paused", 0, false, "Open:b.mp3", 1},
        StepCase{"NextOnlyOpensWhenStopped", true, 3, 1, "stopped", 0, false, "Open:c.mp3", 2},
        StepCase{"NextAfterTheLastStops", true, 3, 2, "playing", 0, false, "Stop", 2},
        StepCase{"NextAfterTheLastWrapsWithRepeat", true, 3, 2, "playing", 0, true, "Open:a.mp3 Stop Play", 0},
        StepCase{"PreviousGoesBack", false, 3, 2, "playing", 2500, false, "Open:b.mp3 Stop Play", 1},
        StepCase{"PreviousRestartsAfter3s", false, 3, 2, "playing", 3001, false, "Seek:0", 2},
        StepCase{"PreviousRestartsAPausedTrack", false, 3, 1, "paused", 9000, false, "Seek:0", 1},
        StepCase{"PreviousBeforeTheFirstStops", false, 3, 0, "playing", 1000, false, "Stop", 0},
        StepCase{"PreviousBeforeTheFirstWraps", false, 3, 0, "playing", 1000, true, "Open:c.mp3 Stop Play", 2},
        StepCase{"OneEntryWithRepeatPlaysAgain", true, 1, 0, "playing", 0, true, "Open:a.mp3 Stop Play", 0}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(TransportTest, CanGoOnlyWhereTheTrackWouldChange) {
  // The playlist is still empty here, so there is nowhere to go in either direction.
  EXPECT_FALSE(transport_.CanGoNext());
  EXPECT_FALSE(transport_.CanGoPrevious());
  On(2, 0, "playing");
  EXPECT_TRUE(transport_.CanGoNext());
  EXPECT_FALSE(transport_.CanGoPrevious());
  // On the first of two entries, repeat lets previous wrap to the last one.
  RepeatPlaylist();
  EXPECT_TRUE(transport_.CanGoPrevious());
}

TEST_F(TransportTest, PlayWithNothingToPlaySaysTheListIsEmpty) {
  transport_.Play();
  EXPECT_EQ(player_.TakeLog(), "");
  EXPECT_EQ(shown_, std::vector<std::string>{"プレイリストは空です。"});
}

// Previous restarts the first entry after its first 3 s, so the media
// controls may ask for it as the media key does.
TEST_F(TransportTest, PreviousOnTheFirstEntryAfter3sRestartsIt) {
  On(2, 0, "playing", 3001);
  EXPECT_TRUE(transport_.CanGoPrevious());
  transport_.Previous();
  EXPECT_EQ(player_.TakeLog(), "Seek:0");
  EXPECT_FALSE(transport_.CanGoPrevious());
}

// A station on air has no start to go back to: Previous is the entry
// before, however long it played.
TEST_F(TransportTest, PreviousOnAStationGoesToTheEntryBefore) {
  On(2, 1, "playing", 20000);
  player_.playback.length = 0;
  transport_.Previous();
  EXPECT_EQ(player_.TakeLog(), "Open:a.mp3 Stop Play");
  player_.playback.position = 20000;
  player_.playback.length = 0;
  EXPECT_FALSE(transport_.CanGoPrevious());
}

// Shuffled, Next follows the shuffled order and Previous walks back
// through what played.
TEST_F(TransportTest, ShuffledNextAndPreviousFollowThePlayedOrder) {
  On(10, 0, "playing");
  playlist_.SetShuffle(true);
  std::vector<int> played = {0};
  for (int i = 0; i < 4; ++i) {
    transport_.Next();
    played.push_back(playlist_.CurrentIndex());
  }
  for (int i = 3; i >= 0; --i) {
    transport_.Previous();
    EXPECT_EQ(playlist_.CurrentIndex(), played[i]);
  }
}

TEST_F(TransportTest, AnEntryThatCannotBeOpenedIsSaidAndForgotten) {
  On(2, 0, "playing");
  // Set after On(), which opens a track itself. The fake logs the attempt before it fails, so Open
  // appears without the Stop and Play of a successful step.
  player_.openFails = true;
  transport_.Next();
  EXPECT_EQ(player_.TakeLog(), "Open:b.mp3");
  EXPECT_TRUE(playlist_.currentFile.empty());
  EXPECT_EQ(shown_, std::vector<std::string>{"b.mp3 を再生できません（ファイルがありません）。"});  // the suite's locale
}

// Why an entry cannot play, as the user is told it: a damaged header is
// named as such, and a long name is shortened in its middle.
TEST_F(TransportTest, TheNoticeSaysWhyAndShortensALongName) {
  const std::string longName = std::string(70, 'n') + ".wav";
  const std::string format("\x01\0\x01\0\x22\x56\0\0\x44\xAC\0\0\0\x01\x10\0", 16);  // block_align 256, 16-bit mono
  temp_.Put(longName, std::string("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0", 20) + format + "data\x04\0\0\0abcd");
  On(1, 0, "playing");
  playlist_.AddToPlaylist(longName);
  player_.openFails = true;
  transport_.Next();
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0], std::string(30, 'n') + "\u2026" + std::string(25, 'n') +
                           ".wav を再生できません（ファイルのヘッダーが壊れています）。");
}

TEST_F(TransportTest, PlayPauseTogglesAndPlayStartsThePlaylistWhenNothingIsOpen) {
  playlist_.AddToPlaylist("a.mp3");
  transport_.PlayPause();
  EXPECT_EQ(player_.TakeLog(), "Open:a.mp3 Stop Play");
  transport_.PlayPause();
  EXPECT_EQ(player_.TakeLog(), "Pause");
  // Neither this call nor a Pause from the next line may reach the player: the log below holds
  // Play alone.
  transport_.Pause();  // paused already
  transport_.PlayPause();
  EXPECT_EQ(player_.TakeLog(), "Play");  // the player's Play resumes
}

TEST_F(TransportTest, JumpsStayInsideAStartedTrack) {
  transport_.SeekBy(5000);  // nothing started
  On(1, 0, "playing", 58000);
  // 58000 + 5000 is 63000, held to the length of 60000. The fake moves to 60000, so the next jump
  // gives -10000, held to 0.
  transport_.SeekBy(5000);
  transport_.SeekBy(-70000);
  transport_.SeekTo(30000);
  EXPECT_EQ(player_.TakeLog(), "Seek:60000 Seek:0 Seek:30000");
}

TEST_F(TransportTest, VolumeStepsAlongTheSliderAndUnmute) {
  player_.volume = 0;  // full
  EXPECT_DOUBLE_EQ(transport_.GetVolumeLevel(), 1.0);
  // One step is 0.05 of the range. From 0.90, five steps up would give 1.15, which is held to 1.0.
  transport_.StepVolume(-1);
  EXPECT_DOUBLE_EQ(transport_.GetVolumeLevel(), 0.95);  // even where 1/100 dB cannot tell 950 from 1000
  transport_.StepVolume(-1);
  EXPECT_DOUBLE_EQ(transport_.GetVolumeLevel(), 0.90);
  transport_.StepVolume(+5);
  EXPECT_DOUBLE_EQ(transport_.GetVolumeLevel(), 1.0);
  transport_.SetVolumeLevel(0.5);
  EXPECT_EQ(player_.volume, -99);  // the slider's own mapping at 500
  player_.TakeLog();
  transport_.ToggleMute();
  // Stepping while muted unmutes first and then sets the volume, from 0.5 down to 0.45.
  transport_.StepVolume(-1);
  EXPECT_EQ(player_.TakeLog(), "Mute Unmute SetVolume:-158");  // 450 on the slider
  // A level below the range ends at the bottom volume, -9999.
  transport_.SetVolumeLevel(-3);
  EXPECT_EQ(player_.volume, -9999);
}

}  // namespace
