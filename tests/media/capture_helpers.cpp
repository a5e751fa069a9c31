/*
 * Plays a file through CMedia into a WAV file and measures the samples read back. The sink
 * variable must be set before the player exists, and the player must be closed before the file is
 * read. The measures share no state and return zero or nothing for an empty capture.
 */
#include "capture_helpers.h"

#include <cmath>

#include "media/media.h"
#include "media_fixtures.h"
#include "playback_helpers.h"

namespace capture {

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
    // Until the length is known it may be 0, and a position of 0 would then pass for the end.
    playback::WaitFor([&] { return media.GetLength() > 0 && media.GetCurrentPos() >= media.GetLength(); }, 10000);
    media.Close();
  }
  capture.samples = fixtures::ReadWavSamples(target, &capture.rate);
  return capture;
}

std::vector<std::int16_t> Middle(const std::vector<std::int16_t>& s) {
  if (s.size() < 8) return {};
  return {s.begin() + s.size() / 4, s.end() - s.size() / 4};
}

double FrequencyByZeroCrossings(const std::vector<std::int16_t>& s, int rate) {
  int crossings = 0;
  for (size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
  // A full wave crosses zero twice: 880 crossings in 44100 samples at 44100 Hz make 440 Hz.
  return s.empty() ? 0 : crossings / 2.0 * rate / s.size();
}

double Rms(const std::vector<std::int16_t>& s) {
  double sum = 0;
  for (std::int16_t v : s) sum += double(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / s.size());
}

std::vector<double> BlockRms(const Capture& capture, int blockMs) {
  std::vector<double> blocks;
  // At 44100 Hz, 100 ms make 4410 samples; an incomplete last block is left out.
  size_t block = static_cast<size_t>(capture.rate) * blockMs / 1000;
  for (size_t at = 0; block > 0 && at + block <= capture.samples.size(); at += block)
    blocks.push_back(Rms({capture.samples.begin() + at, capture.samples.begin() + at + block}));
  return blocks;
}

}  // namespace capture
