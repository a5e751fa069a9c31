// Playing through the graph in real time: play, pause at a position, seek,
// resume, the end of the track, the stop count and errors while playing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "media/media.h"
#include "media/movie_dsgb.h"
#include "media_fixtures.h"
#include "playback_helpers.h"

using playback::SleepMs;
using playback::WaitFor;

namespace {

bool ReachedEnd(CMedia& media) {
  int length = media.GetLength();
  return length > 0 && media.GetCurrentPos() >= length;
}

class GraphTransport : public testing::TestWithParam<const char*> {};

TEST_P(GraphTransport, PlayPauseSeekResumeToTheEnd) {
  CMedia media(nullptr);
  ASSERT_EQ(media.Open(fixtures::Path(GetParam()).c_str()), 0);
  int length = media.GetLength();
  ASSERT_GT(length, 1500);
  media.Play();
  ASSERT_TRUE(WaitFor([&] { return media.GetCurrentPos() >= 200; }, 2000));
  media.Pause();
  int paused = media.GetCurrentPos();
  EXPECT_GE(paused, 200);
  EXPECT_LT(paused, 1200);
  SleepMs(250);
  EXPECT_NEAR(media.GetCurrentPos(), paused, 40);  // frozen while paused
  media.Seek(length - 600);
  EXPECT_NEAR(media.GetCurrentPos(), length - 600, 60);
  media.Resume();  // continues from the seek, not from the pause
  SleepMs(150);
  EXPECT_GE(media.GetCurrentPos(), length - 600);
  ASSERT_TRUE(WaitFor([&] { return ReachedEnd(media); }, 3000));
  EXPECT_EQ(media.GetCurrentPos(), length);
  // The player's end-of-track step: stop, rewind and play again.
  media.Stop();
  media.Seek(0);
  media.Play();
  ASSERT_TRUE(WaitFor([&] { return media.GetCurrentPos() > 100; }, 2000));
  EXPECT_LT(media.GetCurrentPos(), length - 300);
}

INSTANTIATE_TEST_SUITE_P(Formats, GraphTransport,
                         testing::Values("tone.mp3", "odd.rmp", "song.mid", "clip.mpg", "clip.avi"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name) if (c == '.') c = '_';
                           return name;
                         });

TEST(GraphStopCount, ResumeRestartsOnlyWhenEveryStopIsUndone) {
  CMovieDSGB movie;
  ASSERT_EQ(movie.Open(fixtures::Path("tone.mp3").c_str()), 0);
  EXPECT_EQ(movie.Resume(), 0);  // nothing outstanding: nothing happens
  EXPECT_FALSE(movie.IsPlaying());
  ASSERT_EQ(movie.Play(), 0);
  EXPECT_TRUE(movie.IsPlaying());
  EXPECT_EQ(movie.Stop(), 0);
  EXPECT_EQ(movie.Stop(), -1);  // not playing any more; the count still grows
  EXPECT_EQ(movie.GetStopCount(), 2);
  movie.Resume();
  EXPECT_FALSE(movie.IsPlaying());
  movie.Resume();
  EXPECT_TRUE(movie.IsPlaying());
  EXPECT_EQ(movie.GetStopCount(), 0);
}

TEST(GraphStopCount, ResumeWhileRunningDoesNothing) {
  CMovieDSGB movie;
  ASSERT_EQ(movie.Open(fixtures::Path("tone.mp3").c_str()), 0);
  movie.Play();
  ASSERT_TRUE(WaitFor([&] { return movie.GetCurrentPos() >= 300; }, 2000));
  movie.Stop();
  movie.Stop();
  movie.Play();  // clears the count
  ASSERT_TRUE(WaitFor([&] { return movie.GetCurrentPos() >= 100; }, 2000));
  movie.Resume();  // count 0: no restart from the saved 300 ms
  EXPECT_TRUE(movie.IsPlaying());
  EXPECT_LT(movie.GetCurrentPos(), 290);
}

TEST(GraphVolume, HundredthsOfADecibelWithinRange) {
  CMovieDSGB movie;
  ASSERT_EQ(movie.Open(fixtures::Path("tone.wav").c_str()), 0);
  EXPECT_EQ(movie.SetVolume(-2500), 0);
  EXPECT_EQ(movie.GetVolume(), -2500);
  EXPECT_EQ(movie.SetVolume(-10000), 0);
  EXPECT_EQ(movie.GetVolume(), -10000);
  EXPECT_EQ(movie.SetVolume(1), -1);
  EXPECT_EQ(movie.SetVolume(-10001), -1);
  EXPECT_EQ(movie.GetVolume(), -10000);
}

// A file that breaks while it plays ends the track: the position reaches
// the length instead of freezing, and the next play starts afresh.
TEST(GraphErrors, FileBrokenWhilePlayingEndsTheTrack) {
  for (const char* name : {"clip.mpg", "tone.wav"}) {
    SCOPED_TRACE(name);
    std::string copy = fixtures::Folder() + "/broken-" + name;
    std::filesystem::copy_file(fixtures::Path(name), copy, std::filesystem::copy_options::overwrite_existing);
    CMedia media(nullptr);
    ASSERT_EQ(media.Open(copy.c_str()), 0);
    media.Play();
    ASSERT_TRUE(WaitFor([&] { return media.GetCurrentPos() >= 100; }, 2000));
    ASSERT_EQ(::truncate(copy.c_str(), 1000), 0);
    ASSERT_TRUE(WaitFor([&] { return ReachedEnd(media); }, 4000));
    media.Stop();
    media.Seek(0);
    media.Play();  // must not hang or crash
    media.Close();
  }
}

}  // namespace
