/*
 * Measures durations and levels in 16-bit samples of one channel. The duration functions share one
 * silence threshold, turned from dB into a sample magnitude, and count samples before converting
 * to milliseconds by the rate, which must not be 0. The level is taken over all samples, silent
 * ones included.
 */
#include "sound_measures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sound {
namespace {

// At -60 dB this is 32.768, cut to 32, so a magnitude of 33 is the first that sounds.
int SilenceLimit(double silenceDb) { return static_cast<int>(32768.0 * std::pow(10.0, silenceDb / 20.0)); }

bool Sounds(std::int16_t sample, int limit) { return std::abs(int(sample)) > limit; }

}  // namespace

double LongestSilenceMs(const std::vector<std::int16_t>& samples, int rate, double silenceDb) {
  const int limit = SilenceLimit(silenceDb);
  size_t longest = 0, run = 0;
  bool begun = false;
  for (std::int16_t sample : samples) {
    if (Sounds(sample, limit)) {
      // Only a later sound records a run, so silence before the first sound and after the last is
      // left out.
      if (begun) longest = std::max(longest, run);
      begun = true;
      run = 0;
    } else {
      ++run;
    }
  }
  return 1000.0 * static_cast<double>(longest) / rate;
}

double SoundingMs(const std::vector<std::int16_t>& samples, int rate, double silenceDb) {
  const int limit = SilenceLimit(silenceDb);
  auto sounds = [limit](std::int16_t s) { return Sounds(s, limit); };
  auto first = std::find_if(samples.begin(), samples.end(), sounds);
  if (first == samples.end()) return 0;
  auto last = std::find_if(samples.rbegin(), samples.rend(), sounds);
  // base() points one past the last sounding sample, so that sample is counted.
  return 1000.0 * static_cast<double>(std::distance(first, last.base())) / rate;
}

double FirstSoundMs(const std::vector<std::int16_t>& samples, int rate, double silenceDb) {
  const int limit = SilenceLimit(silenceDb);
  auto first = std::find_if(samples.begin(), samples.end(), [limit](std::int16_t s) { return Sounds(s, limit); });
  // Without any sound this is the length of the whole recording.
  return 1000.0 * static_cast<double>(std::distance(samples.begin(), first)) / rate;
}

double LevelDb(const std::vector<std::int16_t>& samples) {
  double sum = 0;
  for (std::int16_t v : samples) sum += double(v) * v;
  double rms = samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
  // The floor avoids the logarithm of 0 and puts silence at about -150 dB.
  return 20.0 * std::log10(std::max(rms, 1e-3) / 32768.0);
}

std::vector<std::int16_t> Slice(const std::vector<std::int16_t>& samples, int rate, double fromMs, double toMs) {
  auto at = [&](double ms) {
    return std::clamp<size_t>(static_cast<size_t>(std::max(0.0, ms) * rate / 1000.0), 0, samples.size());
  };
  size_t from = at(fromMs), to = std::max(from, at(toMs));
  return {samples.begin() + static_cast<long>(from), samples.begin() + static_cast<long>(to)};
}

}  // namespace sound
