// What a desktop's sound server receives from the player, recorded from a
// private server's null sink: first the recording itself, on a known break.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "fixture_writers.h"
#include "media/media.h"
#include "media_fixtures.h"
#include "playback_helpers.h"
#include "sound_measures.h"
#include "sound_server.h"

namespace {

using sound::PrivateSoundServer;

std::vector<std::int16_t> StereoTone(double seconds) {
  std::vector<std::int16_t> frames;
  for (long i = 0; i < std::lround(seconds * sound::kRecordRate); ++i) {
    auto v = static_cast<std::int16_t>(std::lround(8000 * std::sin(2 * M_PI * 441.0 * i / sound::kRecordRate)));
    frames.insert(frames.end(), {v, v});
  }
  return frames;
}

TEST(SoundServer, RecordsAKnownBreakAsItIs) {
  PrivateSoundServer server;
  ASSERT_TRUE(server.IsUp());
  std::vector<std::int16_t> frames = StereoTone(0.5);
  frames.resize(frames.size() + 2 * sound::kRecordRate * 50 / 1000, 0);  // 50 ms
  std::vector<std::int16_t> after = StereoTone(0.5);
  frames.insert(frames.end(), after.begin(), after.end());
  server.StartRecording();
  server.PlayFrames(frames);
  sound::Recording recording = server.StopRecording();
  EXPECT_NEAR(sound::LongestSilenceMs(recording.left, recording.rate), 50.0, 1.0);
  EXPECT_NEAR(sound::SoundingMs(recording.left, recording.rate), 1050.0, 2.0);
}

}  // namespace
