// The kinds of file the graph once cut short or played wrong, played in
// real time to their end: MIDI with tempo changes sounds all through,
// MS-ADPCM plays its second half, MPEG program and video streams reach
// their real end. Through the graph and, for MIDI and WAV, without it.
#include <gtest/gtest.h>

#include <chrono>

#include "capture_helpers.h"
#include "media/media.h"
#include "media_fixtures.h"
#include "playback_helpers.h"

namespace {

using capture::Capture;
using capture::PlayCaptured;

// Plays a file as the player does, to the position reaching the length,
// and notes the position halfway through the length in real time.
struct EndRun {
  int length = 0;
  int halfway = -1;  // the position after half the length
  bool ended = false;
  int endPosition = -1;
};

EndRun PlayToTheEnd(const std::string& file) {
  EndRun run;
  CMedia media(nullptr);
  if (media.Open(file.c_str()) != 0) return run;
  run.length = media.GetLength();
  media.Play();
  playback::SleepMs(run.length / 2);
  run.halfway = media.GetCurrentPos();
  run.ended = playback::WaitFor([&] { return media.GetCurrentPos() >= media.GetLength(); }, run.length + 3000);
  run.endPosition = media.GetCurrentPos();
  run.length = media.GetLength();
  return run;
}

void ExpectPlayedToTheEnd(const std::string& name, int lengthMs) {
  SCOPED_TRACE(name);
  EndRun run = PlayToTheEnd(fixtures::Path(name));
  EXPECT_NEAR(run.length, lengthMs, 100);
  // In real time: halfway it plays, short of the end.
  EXPECT_GT(run.halfway, 0);
  EXPECT_LT(run.halfway, lengthMs * 4 / 5);
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(run.endPosition, run.length);
}

TEST(ToTheEnd, MidiAdpcmAndMpegThroughTheGraph) {
  ExpectPlayedToTheEnd("tempo.mid", 2750);
  ExpectPlayedToTheEnd("adpcm.wav", 1000);
  ExpectPlayedToTheEnd("program.mpg", 800);
  ExpectPlayedToTheEnd("elementary.m1v", 1000);
}

TEST(ToTheEnd, MidiAndAdpcmWithoutTheGraph) {
  ScopedEnvironment noGraph("BRAMBLE_NO_GRAPH", "1");
  ExpectPlayedToTheEnd("tempo.mid", 2750);
  ExpectPlayedToTheEnd("adpcm.wav", 1000);
}

// What the graph played: every quarter of a second of the piece has sound
// (the graph's own MIDI parser fell silent once the tempo changed), and
// the whole tone of the ADPCM file, its second half too.
TEST(ToTheEnd, TheSoundLastsAsLongAsTheFile) {
  Capture midi = PlayCaptured(fixtures::Path("tempo.mid"), 0, false, "tempo-captured.wav");
  ASSERT_EQ(midi.rate, 44100);
  EXPECT_NEAR(midi.samples.size() / 44.1, 2750, 150);
  std::vector<double> blocks = capture::BlockRms(midi, 250);
  ASSERT_GE(blocks.size(), 10u);
  for (size_t i = 0; i < 10; ++i) EXPECT_GT(blocks[i], 100) << "silent from " << i * 250 << " ms";

  Capture adpcm = PlayCaptured(fixtures::Path("adpcm.wav"), 0, false, "adpcm-captured.wav");
  EXPECT_NEAR(adpcm.samples.size() / 44.1, 1000, 100);
  size_t n = adpcm.samples.size();
  std::vector<std::int16_t> secondHalf(adpcm.samples.begin() + n * 6 / 10, adpcm.samples.begin() + n * 9 / 10);
  EXPECT_NEAR(capture::FrequencyByZeroCrossings(secondHalf, adpcm.rate), 440.0, 6.0);
}

}  // namespace
