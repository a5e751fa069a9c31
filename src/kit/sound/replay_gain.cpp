#include "kit/sound/replay_gain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kR128ToReplayGainDb = 5.0;

// A number at the start of the text ("-6.20 dB"); none when there is none.
std::optional<double> Number(const std::string& text) {
  const char* start = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(start, &end);
  if (end == start || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> R128(const std::string& text) {
  std::optional<double> q78 = Number(text);
  if (!q78) return std::nullopt;
  return *q78 / 256.0 + kR128ToReplayGainDb;
}

}  // namespace

ReplayGainTags ParseReplayGain(const ReplayGainTexts& texts) {
  ReplayGainTags tags;
  tags.trackGainDb = Number(texts.trackGain);
  if (!tags.trackGainDb) tags.trackGainDb = R128(texts.r128TrackGain);
  tags.albumGainDb = Number(texts.albumGain);
  if (!tags.albumGainDb) tags.albumGainDb = R128(texts.r128AlbumGain);
  tags.trackPeak = Number(texts.trackPeak);
  tags.albumPeak = Number(texts.albumPeak);
  return tags;
}

double ReplayGainFactor(const ReplayGainTags& tags, const ReplayGainOptions& options) {
  if (options.mode == ReplayGainMode::kOff) return 1.0;
  const bool album = options.mode == ReplayGainMode::kAlbum;
  const std::optional<double> gain =
      album ? (tags.albumGainDb ? tags.albumGainDb : tags.trackGainDb) : (tags.trackGainDb ? tags.trackGainDb : tags.albumGainDb);
  const std::optional<double> peak =
      album ? (tags.albumPeak ? tags.albumPeak : tags.trackPeak) : (tags.trackPeak ? tags.trackPeak : tags.albumPeak);
  double factor = std::pow(10.0, (gain ? *gain : options.preampDb) / 20.0);
  if (gain && peak && *peak > 0) factor = std::min(factor, 1.0 / *peak);
  return factor;
}
