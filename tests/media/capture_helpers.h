// What the graph really plays, captured into a WAV file through
// BRAMBLE_AUDIO_SINK, and measures of the captured sound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace capture {

struct Capture {
  std::vector<std::int16_t> samples;  // the first channel
  int rate = 0;
};

// Plays the file through the media facade to its end (at most 10 s) with
// the graph's sink capturing into captureName.
Capture PlayCaptured(const std::string& file, int volume, bool muted, const std::string& captureName);

// The middle of the capture, away from any fade at either end.
std::vector<std::int16_t> Middle(const std::vector<std::int16_t>& samples);
double FrequencyByZeroCrossings(const std::vector<std::int16_t>& samples, int rate);
double Rms(const std::vector<std::int16_t>& samples);
// The RMS of each consecutive block of blockMs.
std::vector<double> BlockRms(const Capture& capture, int blockMs);

}  // namespace capture
