// What the graph really plays, captured into a WAV file through
// BRAMBLE_AUDIO_SINK: the tone's pitch, the volume set and mute.
#include <gtest/gtest.h>

#include <cmath>

#include "capture_helpers.h"
#include "media_fixtures.h"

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
