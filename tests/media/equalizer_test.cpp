// The equalizer as heard: a sine at a band's centre comes out louder or
// softer by that band's gain, the preamp adds to every band; off, the
// graph has no equalizer stage at all, and it goes in and out while a file
// plays.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include "capture_helpers.h"
#include "fixture_writers.h"
#include "kit/graph/graph.h"
#include "kit/video/video_frame_sink.h"
#include "media/media.h"
#include "media_fixtures.h"
#include "playback_helpers.h"
#include "sound_measures.h"

namespace {

double PlayedLevelDb(const std::string& file, const EqualizerSettings& equalizer, const std::string& name) {
  std::string target = fixtures::Folder() + "/" + name;
  std::string sink = "audioconvert ! audio/x-raw,format=S16LE ! wavenc ! filesink location=" + target;
  ScopedEnvironment env("BRAMBLE_AUDIO_SINK", sink.c_str());
  {
    CMedia media(nullptr);
    media.SetSoundOptions({{}, equalizer, {}});
    if (media.Open(file.c_str()) != 0) return -999;
    media.Play();
    playback::WaitFor([&] { return media.GetLength() > 0 && media.GetCurrentPos() >= media.GetLength(); }, 5000);
    media.Close();
  }
  return sound::LevelDb(capture::Middle(fixtures::ReadWavSamples(target)));
}

EqualizerSettings Band(size_t band, double db, double preampDb = 0) {
  EqualizerSettings equalizer{true, preampDb, {}, false};
  equalizer.bandsDb[band] = db;
  return equalizer;
}

TEST(Equalizer, ASineAtABandsCentreChangesByItsGain) {
  const struct {
    size_t band;
    double db, preampDb;
  } cases[] = {{0, 6, 0}, {4, -9, 0}, {5, 12, -6}, {9, -12, 0}, {7, 3, 3}};
  int played = 0;
  for (const auto& c : cases) {
    const double frequency = kEqualizerFrequencies[c.band];
    SCOPED_TRACE(std::to_string(frequency) + " Hz");
    std::string tone = fixtures::Write("eq-" + std::to_string(c.band) + ".wav",
                                       fixtures::SineWave({.frequency = frequency, .seconds = 0.5}));
    const std::string capture = "eq-played-" + std::to_string(++played);
    const double flat = PlayedLevelDb(tone, {}, capture + "-off.wav");
    EXPECT_NEAR(PlayedLevelDb(tone, Band(c.band, c.db, c.preampDb), capture + ".wav") - flat, c.db + c.preampDb, 0.5);
  }
}

bool HasEqualizerStage(const CGraph& graph) {
  return graph.DescribeStages().find("equalizer-nbands") != std::string::npos;
}

TEST(Equalizer, OffItIsOutOfTheGraphAndGoesInAndOutWhilePlaying) {
  std::unique_ptr<CGraph> graph = CreateGraph();
  ASSERT_TRUE(graph);
  ASSERT_EQ(graph->RenderFile(fixtures::Path("tone.wav"), nullptr), 0);
  EXPECT_FALSE(HasEqualizerStage(*graph)) << graph->DescribeStages();
  graph->Run();
  graph->SetSoundOptions({{}, Band(3, 6), {}});
  EXPECT_TRUE(playback::WaitFor([&] { return HasEqualizerStage(*graph); }, 2000)) << graph->DescribeStages();
  graph->SetSoundOptions({});
  EXPECT_TRUE(playback::WaitFor([&] { return !HasEqualizerStage(*graph); }, 2000)) << graph->DescribeStages();
  EXPECT_TRUE(graph->IsRunning(1000));
  // A graph built while it is on has it from the start.
  graph->SetSoundOptions({{}, Band(3, 6), {}});
  ASSERT_EQ(graph->RenderFile(fixtures::Path("tone.wav"), nullptr), 0);
  EXPECT_TRUE(HasEqualizerStage(*graph)) << graph->DescribeStages();
}

}  // namespace

namespace {

double Rms(const std::array<float, kAudioTapFrames>& samples) {
  double sum = 0;
  for (float v : samples) sum += double(v) * v;
  return std::sqrt(sum / samples.size());
}

// The balance, like the equalizer, is a stage only while it is off centre;
// heard at the output (the tap), one side goes softer.
TEST(Balance, OneSideSofterAndNoStageAtTheCentre) {
  std::unique_ptr<CGraph> graph = CreateGraph();
  ASSERT_TRUE(graph);
  const std::string stereo = fixtures::Write("balance.wav", fixtures::SineWave({.seconds = 3}));
  ASSERT_EQ(graph->RenderFile(stereo, nullptr), 0);
  AudioTap tap;
  graph->ReadAudioTap(tap);  // tapping starts
  graph->Run();
  const struct {
    double balance, left, right;  // the sides' share of the sound
  } cases[] = {{-1, 1, 0}, {0.5, 0.5, 1}, {0, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.balance);
    graph->SetBalance(c.balance);
    const bool staged = c.balance != 0;
    EXPECT_TRUE(playback::WaitFor(
        [&] { return (graph->DescribeStages().find("audiopanorama") != std::string::npos) == staged; }, 2000))
        << graph->DescribeStages();
    playback::SleepMs(400);  // what played before has left the tap
    ASSERT_TRUE(graph->ReadAudioTap(tap));
    const double full = 0.25 / std::sqrt(2.0);
    EXPECT_NEAR(Rms(tap.left), c.left * full, 0.02);
    EXPECT_NEAR(Rms(tap.right), c.right * full, 0.02);
  }
}

struct CountedFrames : IVideoFrameSink {
  std::atomic<int> frames{0};
  void PutFrame(int, int, const std::uint8_t*, int) override { ++frames; }
  void GetShownSize(int& width, int& height) const override { width = height = 0; }
};

// A movie's sound passes the same stages while its picture reaches the
// window: off centre it goes to one side.
TEST(Balance, AMoviesSoundGoesToOneSideWhileItsPictureShows) {
  std::unique_ptr<CGraph> graph = CreateGraph();
  ASSERT_TRUE(graph);
  CountedFrames window;
  ASSERT_EQ(graph->RenderFile(fixtures::Path("clip.avi"), &window), 0);
  AudioTap tap;
  graph->ReadAudioTap(tap);
  graph->SetBalance(-1);
  graph->Run();
  EXPECT_TRUE(playback::WaitFor([&] { return graph->DescribeStages().find("audiopanorama") != std::string::npos; }, 2000))
      << graph->DescribeStages();
  playback::SleepMs(400);
  ASSERT_TRUE(graph->ReadAudioTap(tap));
  EXPECT_GT(Rms(tap.left), 0.05);
  EXPECT_LT(Rms(tap.right), 0.001);
  EXPECT_GT(window.frames, 5);
}

}  // namespace
