// What the graph really plays, captured into a WAV file through
// BRAMBLE_AUDIO_SINK: the tone's pitch, the volume set and mute.
#include <gtest/gtest.h>

#include <cmath>

#include "capture_helpers.h"
#include "media/media.h"
#include "media_fixtures.h"
#include "playback_helpers.h"

namespace {

using capture::Capture;
using capture::FrequencyByZeroCrossings;
using capture::Middle;
using capture::PlayCaptured;
using capture::Rms;

TEST(GraphCapture, ToneAtFullVolumeAndAttenuated) {
  Capture full = PlayCaptured(fixtures::Path("tone.wav"), 0, false, "full.wav");
  Capture quieter = PlayCaptured(fixtures::Path("tone.wav"), -600, false, "minus6db.wav");
  ASSERT_EQ(full.rate, 44100);
  ASSERT_GT(full.samples.size(), 40000u);  // about a second
  std::vector<std::int16_t> a = Middle(full.samples), b = Middle(quieter.samples);
  EXPECT_NEAR(FrequencyByZeroCrossings(a, full.rate), 440.0, 4.0);
  EXPECT_NEAR(FrequencyByZeroCrossings(b, quieter.rate), 440.0, 4.0);
  // ffmpeg's sine source peaks at 1/8 of full scale: RMS 4096 / sqrt(2).
  EXPECT_NEAR(Rms(a), 4096 / std::sqrt(2.0), 60);
  EXPECT_NEAR(Rms(b) / Rms(a), std::pow(10.0, -6.0 / 20), 0.02);  // -6 dB
}

TEST(GraphCapture, MuteIsTrueSilence) {
  Capture muted = PlayCaptured(fixtures::Path("tone.wav"), -300, true, "muted.wav");
  ASSERT_GT(muted.samples.size(), 40000u);
  int loudest = 0;
  for (std::int16_t v : muted.samples) loudest = std::max(loudest, std::abs(int(v)));
  EXPECT_EQ(loudest, 0);
}

}  // namespace

namespace {

// The tap on what plays holds the tone's latest frames once asked for.
TEST(GraphCapture, TheTapHoldsTheLatestFramesPlayed) {
  CMedia media(nullptr);
  AudioTap tap;
  EXPECT_FALSE(media.ReadAudioTap(tap));  // nothing open
  ASSERT_EQ(media.Open(fixtures::Path("tone.wav").c_str()), 0);
  EXPECT_TRUE(media.ReadAudioTap(tap));
  media.Play();
  playback::SleepMs(400);
  ASSERT_TRUE(media.ReadAudioTap(tap));
  double sum = 0;
  int crossings = 0;
  for (size_t i = 0; i < tap.left.size(); ++i) {
    sum += tap.left[i] * tap.left[i];
    if (i > 0) crossings += (tap.left[i - 1] < 0) != (tap.left[i] < 0);
    EXPECT_EQ(tap.left[i], tap.right[i]);
  }
  EXPECT_NEAR(std::sqrt(sum / tap.left.size()), 0.125 / std::sqrt(2.0), 0.01);
  EXPECT_NEAR(crossings / 2.0 * 44100 / kAudioTapFrames, 440, 40);  // whole periods only
}

}  // namespace
