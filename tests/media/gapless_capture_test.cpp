// Gapless joins, sample by sample: two parts of one sine played one after
// the other through the media facade, into a sink that writes what it
// receives. The second part's first sample follows the first's last: the
// whole sine comes out, of the right length, without a click at the join.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "fixture_writers.h"
#include "media/media.h"
#include "media_fixtures.h"
#include "playback_helpers.h"

namespace {

constexpr int kRate = 44100;
constexpr double kPartSeconds = 0.5;
constexpr auto kJoinedFrames = static_cast<size_t>(2 * kPartSeconds * kRate);

constexpr double kAmplitude = 0.25 * 32767;
double IdealSine(size_t frame, int rate) {
  return kAmplitude * std::sin(2 * M_PI * 441.0 * static_cast<double>(frame) / rate);
}

// The captured sound, first channel, as the sink received it: 16-bit
// stereo without resampling or dither, written raw (a WAV writer rewrites
// its start after the seek to 0 that Play does). The sink keeps real time,
// so the stream's end has been written when the position reaches it.
std::vector<std::int16_t> PlayJoined(const std::string& first, const std::string& second, const std::string& name) {
  std::string target = fixtures::Folder() + "/" + name;
  std::string sink = "audioconvert dithering=none ! audio/x-raw,format=S16LE,channels=2 ! filesink sync=true location=" + target;
  ScopedEnvironment env("BRAMBLE_AUDIO_SINK", sink.c_str());
  {
    CMedia media(nullptr);
    if (media.Open(first.c_str()) != 0) return {};
    EXPECT_EQ(media.PrepareNext(second), 0);
    media.Play();
    playback::WaitFor([&] { return media.TakeTrackChange(); }, 5000);
    EXPECT_EQ(media.GetPath(), second);
    playback::WaitFor([&] { return media.GetLength() > 0 && media.GetCurrentPos() >= media.GetLength(); }, 5000);
    media.Close();
  }
  std::ifstream in(target, std::ios::binary);
  std::vector<std::int16_t> left;
  for (std::int16_t frame[2]; in.read(reinterpret_cast<char*>(frame), sizeof frame);) left.push_back(frame[0]);
  return left;
}

// The largest RMS difference from the ideal sine at the output's rate over
// 5 ms windows, as a share of its amplitude.
double WorstWindowError(const std::vector<std::int16_t>& samples, int rate) {
  const auto window = static_cast<size_t>(rate / 200);
  double worst = 0;
  for (size_t at = 0; at + window <= samples.size(); at += window) {
    double sum = 0;
    for (size_t i = at; i < at + window; ++i) {
      double ideal = IdealSine(i, rate);
      sum += (samples[i] - ideal) * (samples[i] - ideal);
    }
    worst = std::max(worst, std::sqrt(sum / static_cast<double>(window)) / kAmplitude);
  }
  return worst;
}

std::string Encoded(const std::string& wav, const std::string& name, const std::string& codec) {
  std::string target = fixtures::Folder() + "/" + name;
  std::string command = "ffmpeg -nostdin -v error -y -i '" + wav + "' -c:a " + codec + " '" + target + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return target;
}

TEST(GaplessCapture, PcmJoinsSampleExactly) {
  std::string first = fixtures::Write("part1.wav", fixtures::SineWave({.seconds = kPartSeconds}));
  std::string second = fixtures::Write("part2.wav", fixtures::SineWave({.startSeconds = kPartSeconds, .seconds = kPartSeconds}));
  std::vector<std::int16_t> out = PlayJoined(first, second, "pcm-joined.raw");
  ASSERT_EQ(out.size(), kJoinedFrames);
  int worst = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    auto ideal = static_cast<int>(std::lround(IdealSine(i, kRate)));
    worst = std::max(worst, std::abs(out[i] - ideal));
  }
  EXPECT_LE(worst, 1);
}

// Lossy parts carry their encoder's delay and padding (the LAME header of
// an MP3, the pre-skip and end trim of Opus, encoded at 48 kHz); a part of
// another rate is converted to the first one's.
TEST(GaplessCapture, EncodedPartsAndARateChangeJoinWithoutAClick) {
  std::string first = fixtures::Write("sine1.wav", fixtures::SineWave({.seconds = kPartSeconds}));
  std::string second = fixtures::Write("sine2.wav", fixtures::SineWave({.startSeconds = kPartSeconds, .seconds = kPartSeconds}));
  std::string second48 = fixtures::Write("sine2-48k.wav", fixtures::SineWave({.rate = 48000, .startSeconds = kPartSeconds, .seconds = kPartSeconds}));
  const struct {
    const char* what;
    std::string first, second;
    int rate;      // the output's: the first part's
    double error;  // the worst 5 ms window's
  } cases[] = {
      {"MP3", Encoded(first, "sine1.mp3", "libmp3lame -b:a 192k"), Encoded(second, "sine2.mp3", "libmp3lame -b:a 192k"),
       kRate, 0.05},
      {"Opus", Encoded(first, "sine1.opus", "libopus -b:a 128k"), Encoded(second, "sine2.opus", "libopus -b:a 128k"),
       48000, 0.05},
      {"rate-change", first, second48, kRate, 0.05},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::int16_t> out = PlayJoined(c.first, c.second, std::string(c.what) + "-joined.raw");
    EXPECT_NEAR(static_cast<double>(out.size()), 2 * kPartSeconds * c.rate, 2.0 * c.rate / 1000);  // within 2 ms
    EXPECT_LT(WorstWindowError(out, c.rate), c.error);
  }
}

}  // namespace
