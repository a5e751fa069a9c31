// What the sound device really plays, captured by SDL's disk driver.
#include <gtest/gtest.h>

#include <cstdlib>

#include "avi_fixtures.h"
#include "media/avi/movie_avi.h"

namespace {

using namespace avi_test;

// Sends the output of the next sound device to a file of its own.
class SoundCapture : public ::testing::Test {
 protected:
  void SetUp() override {
    static int count = 0;
    file = TempDir() + "/capture" + std::to_string(++count) + ".raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  }
  void TearDown() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  // Opens, plays for a while, closes (closing the device completes the file).
  std::vector<std::uint8_t> PlayAndCapture(CMovieAVI& movie, int ms) {
    movie.Play();
    SleepMs(ms);
    format = movie.Audio()->DestinationFormat();
    movie.Close();
    return ReadBytes(file);
  }
  size_t Frames(int ms) const { return static_cast<size_t>(format.nSamplesPerSec) * ms / 1000; }
  // Frame index of the last sample louder than 3 % of full scale.
  size_t LastLoud(const std::vector<std::uint8_t>& pcm) const {
    for (size_t i = pcm.size() / format.nBlockAlign; i-- > 0;) {
      size_t at = i * format.nBlockAlign;
      int v = format.wBitsPerSample == 8 ? (pcm[at] - 128) * 256 : static_cast<std::int16_t>(pcm[at] | pcm[at + 1] << 8);
      if (std::abs(v) > 1000) return i;
    }
    return 0;
  }
  std::string file;
  WAVEFORMATEX format{};
};

TEST_F(SoundCapture, DevicePlaysTheSourceTone) {
  for (const char* codec : {"pcm_u8", "pcm_s16le", "libmp3lame"}) {
    SetUp();
    CMovieAVI movie;
    ASSERT_EQ(0, movie.Open(ToneAvi(codec).c_str())) << codec;
    auto pcm = PlayAndCapture(movie, 700);
    ASSERT_GT(pcm.size(), Frames(400) * format.nBlockAlign) << codec;
    EXPECT_NEAR(440, ToneFrequency(pcm, format), 5) << codec;
  }
}

TEST_F(SoundCapture, ResumeAfterSeekPlaysTheSoundOfTheNewPosition) {
  CMovieAVI movie;
  ASSERT_EQ(0, movie.Open(SeekAvi().c_str()));
  movie.Play();
  SleepMs(100);
  movie.Pause();
  movie.SetCurrentPos(10000);
  movie.Resume();
  SleepMs(600);
  format = movie.Audio()->DestinationFormat();
  movie.Close();
  auto pcm = ReadBytes(file);
  size_t end = LastLoud(pcm);
  ASSERT_GT(end, Frames(300));
  EXPECT_NEAR(880, ToneFrequency(pcm, format, end - Frames(300), end), 8);
}

TEST_F(SoundCapture, TrackShorterThanThePictureEndsInSilence) {
  CMovieAVI movie;
  ASSERT_EQ(0, movie.Open(ShortTrackAvi().c_str()));
  auto pcm = PlayAndCapture(movie, 1100);
  ASSERT_EQ(8, format.wBitsPerSample);
  size_t end = LastLoud(pcm);
  EXPECT_NEAR(440, ToneFrequency(pcm, format, 0, end + 1), 5);
  EXPECT_NEAR(double(Frames(500)), double(end), double(Frames(120)));  // the tone lasts half a second
  ASSERT_GT(pcm.size(), end + Frames(400));
  size_t quietFrom = end + Frames(20);
  EXPECT_EQ(pcm.size() - quietFrom, size_t(std::count(pcm.begin() + quietFrom, pcm.end(), 0x80)));
}

TEST_F(SoundCapture, LostBufferIsRecoveredAndTheSoundGoesOn) {
  CMovieAVI movie;
  ASSERT_EQ(0, movie.Open(ToneAvi("pcm_s16le").c_str()));
  movie.Play();
  SleepMs(200);
  movie.Audio()->Buffer()->MarkLost();
  // The next refill finds the buffer lost and reopens the output, which
  // starts the capture file anew.
  SleepMs(1100);
  format = movie.Audio()->DestinationFormat();
  movie.Close();
  auto pcm = ReadBytes(file);
  ASSERT_GT(pcm.size(), Frames(200) * format.nBlockAlign);
  EXPECT_NEAR(440, ToneFrequency(pcm, format), 5);
  // Still sounding when the movie closed, not silent since the loss.
  EXPECT_LT(pcm.size() / format.nBlockAlign - LastLoud(pcm), Frames(150));
}

}  // namespace

namespace {

// Past the ring's end and round again: the tone must stay whole, with no
// stale or missing stretch (a pure tone never jumps by more than its slope).
TEST_F(SoundCapture, ToneStaysWholeWhenTheRingWrapsAround) {
  CMovieAVI movie;
  ASSERT_EQ(0, movie.Open(SeekAvi().c_str()));
  auto pcm = PlayAndCapture(movie, 4600);
  ASSERT_EQ(16, format.wBitsPerSample);
  size_t end = LastLoud(pcm);
  ASSERT_GT(end, Frames(4300));
  auto sample = [&](size_t i) { return static_cast<std::int16_t>(pcm[i * 2] | pcm[i * 2 + 1] << 8); };
  size_t first = 0;
  while (std::abs(sample(first)) < 1000) ++first;
  int loudest = 0, steepest = 0;
  for (size_t i = first + 1; i < end - Frames(50); ++i) {
    loudest = std::max(loudest, std::abs(int{sample(i)}));
    steepest = std::max(steepest, std::abs(sample(i) - sample(i - 1)));
  }
  EXPECT_LT(steepest, loudest * 2 * 3.1416 * 440 / 22050 * 1.1);
  for (size_t from = first; from + Frames(250) < end; from += Frames(250))
    EXPECT_NEAR(440, ToneFrequency(pcm, format, from, from + Frames(250)), 10) << from;
}

}  // namespace
