// What a recording of played sound shows: the silence between its sounds
// and its level. Pure C++ over 16-bit samples of one channel.
#pragma once

#include <cstdint>
#include <vector>

namespace sound {

constexpr double kSilenceDb = -60.0;  // below this a frame counts as silent

// The longest run of silent frames between the first and the last frame
// that is not silent, in milliseconds; 0 when there is no such run.
double LongestSilenceMs(const std::vector<std::int16_t>& samples, int rate, double silenceDb = kSilenceDb);
// Milliseconds from the first to the last frame that is not silent.
double SoundingMs(const std::vector<std::int16_t>& samples, int rate, double silenceDb = kSilenceDb);
// The RMS level in dB of full scale; a very low number for silence.
double LevelDb(const std::vector<std::int16_t>& samples);
// The frames from `fromMs` to `toMs`, clamped to the samples.
std::vector<std::int16_t> Slice(const std::vector<std::int16_t>& samples, int rate, double fromMs, double toMs);
// Where sound begins: the first frame that is not silent, in milliseconds.
double FirstSoundMs(const std::vector<std::int16_t>& samples, int rate, double silenceDb = kSilenceDb);

}  // namespace sound
