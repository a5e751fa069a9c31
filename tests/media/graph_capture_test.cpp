// What the graph really plays, captured into a WAV file through
// BRAMBLE_AUDIO_SINK: the tone's pitch, the volume set and mute.
#include <gtest/gtest.h>

#include <cmath>

#include "media/media.h"
#include "media_fixtures.h"
#include "playback_helpers.h"

namespace {

struct Capture {
  std::vector<std::int16_t> samples;
  int rate = 0;
};

// Plays the file to its end into a WAV file and reads that back.
Capture PlayCaptured(const std::string& file, int volume, bool muted, const std::string& captureName) {
  std::string target = fixtures::Folder() + "/" + captureName;
  std::string sink = "audioconvert ! audioresample ! audio/x-raw,format=S16LE,rate=44100 ! wavenc ! filesink location=" +
                     target;
  ScopedEnvironment env("BRAMBLE_AUDIO_SINK", sink.c_str());
  Capture capture;
  {
    CMedia media(nullptr);
    if (media.Open(file.c_str()) != 0) return capture;
    media.SetVolume(volume);
    media.SetMute(muted);
    media.Play();
    playback::WaitFor([&] { return media.GetCurrentPos() >= media.GetLength(); }, 5000);
    media.Close();
  }
  capture.samples = fixtures::ReadWavSamples(target, &capture.rate);
  return capture;
}

// The middle of the capture, away from any fade at either end.
std::vector<std::int16_t> Middle(const std::vector<std::int16_t>& s) {
  if (s.size() < 8) return {};
  return {s.begin() + s.size() / 4, s.end() - s.size() / 4};
}

double FrequencyByZeroCrossings(const std::vector<std::int16_t>& s, int rate) {
  int crossings = 0;
  for (size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
  return s.empty() ? 0 : crossings / 2.0 * rate / s.size();
}

double Rms(const std::vector<std::int16_t>& s) {
  double sum = 0;
  for (std::int16_t v : s) sum += double(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / s.size());
}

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
