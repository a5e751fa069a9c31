/*
 * Turns decibel tags into one linear factor, falling back from the chosen kind to the other for
 * gain and peak separately.
 */
#include "kit/sound/replay_gain.h"

#include <algorithm>
#include <cmath>
#include <optional>

double ReplayGainFactor(const tags::ReplayGain& tags, const ReplayGainOptions& options) {
  if (options.mode == ReplayGainMode::kOff) return 1.0;
  const bool album = options.mode == ReplayGainMode::kAlbum;
  const std::optional<double> gain =
      album ? (tags.albumGainDb ? tags.albumGainDb : tags.trackGainDb) : (tags.trackGainDb ? tags.trackGainDb : tags.albumGainDb);
  const std::optional<double> peak =
      album ? (tags.albumPeak ? tags.albumPeak : tags.trackPeak) : (tags.trackPeak ? tags.trackPeak : tags.albumPeak);
  double factor = std::pow(10.0, (gain ? *gain : options.preampDb) / 20.0);
  // A gain of +6 dB gives about 1.995, but a peak of 0.8 limits it to 1 / 0.8 = 1.25.
  if (gain && peak && *peak > 0) factor = std::min(factor, 1.0 / *peak);
  return factor;
}
