// What a desktop's sound server receives from the player, recorded from a
// private server's null sink: first the recording itself, on a known break.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "fixture_writers.h"
#include "kit/base/user_notice.h"
#include "kit/graph/audio_outputs.h"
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

namespace {

// Plays the files one after the other as the player does: a frame every
// 66 ms, each one offering the file that follows; a file that began
// without a gap moves the list on, and at the end of a track the next one
// is opened and played. The paths in the order they were heard.
std::vector<std::string> PlayInTurn(const std::vector<std::string>& files) {
  CMedia media(nullptr);
  std::vector<std::string> heard{files[0]};
  if (media.Open(files[0].c_str()) != 0) return {};
  size_t current = 0;
  media.PrepareNext(files.size() > 1 ? files[1] : "");
  media.Play();
  for (;;) {
    playback::SleepMs(66);
    if (media.TakeTrackChange()) heard.push_back(media.GetPath()), ++current;
    media.PrepareNext(current + 1 < files.size() ? files[current + 1] : "");
    if (media.GetLength() <= 0 || media.GetCurrentPos() < media.GetLength()) continue;
    media.Stop();
    media.Seek(0);
    if (++current == files.size()) break;
    if (media.Open(files[current].c_str()) != 0) return {};
    heard.push_back(files[current]);
    media.Play();
  }
  return heard;
}

std::string Part(const std::string& name, fixtures::Sine sine) { return fixtures::Write(name, fixtures::SineWave(sine)); }

// Encoded with the encoder's delay and padding in its header, as MP3
// encoders write them for gapless albums.
std::string Mp3(const std::string& wav, const std::string& name) {
  std::string target = fixtures::Folder() + "/" + name;
  std::string command = "ffmpeg -nostdin -v error -y -i '" + wav + "' -c:a libmp3lame -b:a 192k '" + target + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return target;
}

struct JoinCase {
  const char* what;
  std::vector<std::string> files;
  double gapMs;  // the most silence allowed at the join
};

// Two parts of one sine, played in turn: the second follows the first's
// last sample, also when they are MP3s, when its rate differs or when the
// track repeats.
TEST(SoundServer, TracksJoinWithoutAGap) {
  PrivateSoundServer server;
  ASSERT_TRUE(server.IsUp());
  ScopedEnvironment deviceSink("BRAMBLE_AUDIO_SINK", std::nullopt);
  std::string first = Part("first.wav", {.seconds = 1});
  std::string second = Part("second.wav", {.startSeconds = 1, .seconds = 1});
  std::string second48 = Part("second48.wav", {.rate = 48000, .startSeconds = 1, .seconds = 1});
  std::string firstMp3 = Mp3(first, "first.mp3"), secondMp3 = Mp3(second, "second.mp3");
  for (const JoinCase& c : {JoinCase{"same format", {first, second}, 1.0},
                            JoinCase{"gapless MP3s", {firstMp3, secondMp3}, 1.0},
                            JoinCase{"rate change", {first, second48}, 5.0},
                            JoinCase{"repeated track", {first, first}, 1.0}}) {
    SCOPED_TRACE(c.what);
    server.StartRecording();
    EXPECT_EQ(PlayInTurn(c.files), c.files);
    sound::Recording recording = server.StopRecording();
    double gap = sound::LongestSilenceMs(recording.left, recording.rate);
    std::printf("%s: longest silence %.1f ms\n", c.what, gap);
    EXPECT_LT(gap, c.gapMs);
    EXPECT_NEAR(sound::SoundingMs(recording.left, recording.rate), 2000.0, c.gapMs + 2.0);
  }
}

}  // namespace

namespace {

bool Sounds(const sound::Recording& recording) { return sound::SoundingMs(recording.left, recording.rate) > 500; }

void PlayTone(const std::string& output) {
  CMedia media(nullptr);
  SoundOptions options;
  options.output = output;
  media.SetSoundOptions(options);
  ASSERT_EQ(media.Open(fixtures::Path("tone.wav").c_str()), 0);
  media.Play();
  playback::WaitFor([&] { return media.GetCurrentPos() >= media.GetLength(); }, 5000);
}

// The outputs the sound server offers are listed; the chosen one plays,
// and one that is not there gives way to the default with a notice.
TEST(SoundServer, TheChosenOutputPlaysAndAMissingOneFallsBack) {
  PrivateSoundServer server({"other"});
  ASSERT_TRUE(server.IsUp());
  ScopedEnvironment deviceSink("BRAMBLE_AUDIO_SINK", std::nullopt);
  std::vector<AudioOutput> outputs = ListAudioOutputs();
  std::vector<std::string> ids;
  for (const AudioOutput& output : outputs) ids.push_back(output.id);
  EXPECT_NE(std::find(ids.begin(), ids.end(), "pulsesink:null"), ids.end());
  ASSERT_NE(std::find(ids.begin(), ids.end(), "pulsesink:other"), ids.end());
  std::vector<std::string> notices;
  user_notice::SetHandler([&](const std::string& text) { notices.push_back(text); });

  server.StartRecording("other");
  PlayTone("pulsesink:other");
  EXPECT_TRUE(Sounds(server.StopRecording()));
  server.StartRecording("null");
  PlayTone("pulsesink:other");
  EXPECT_FALSE(Sounds(server.StopRecording()));
  EXPECT_TRUE(notices.empty());

  server.StartRecording("null");
  PlayTone("pulsesink:unplugged");
  EXPECT_TRUE(Sounds(server.StopRecording()));
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find("default"), std::string::npos);
  user_notice::SetHandler({});
}

}  // namespace
