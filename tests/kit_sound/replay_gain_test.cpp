// The factor each ReplayGain choice gives a file's tags.
#include "kit/sound/replay_gain.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Turns an amplitude factor into decibels: 1 gives 0 and 2 gives about 6.02.
double Db(double factor) { return 20 * std::log10(factor); }

TEST(ReplayGain, FactorByModeTagsPreampAndPeak) {
  const tags::ReplayGain both{-6.0, 0.5, -3.0, 0.9}, trackOnly{-6.0, std::nullopt, std::nullopt, std::nullopt},
      albumOnly{std::nullopt, std::nullopt, -3.0, std::nullopt}, none{}, loud{10.0, 0.5, std::nullopt, std::nullopt};
  const ReplayGainOptions off{}, track{ReplayGainMode::kTrack, -2.0}, album{ReplayGainMode::kAlbum, -2.0};
  const struct {
    const char* what;
    tags::ReplayGain tags;
    ReplayGainOptions options;
    // The preamp of -2 counts only for the untagged file; a tagged gain of -6 stays -6. In the
    // last case 10 dB is a factor of about 3.16, which would lift the peak of 0.5 to 1.58, so the
    // factor stops at 1 / 0.5 = 2.
    double db;
  } cases[] = {
      {"off", both, off, 0.0},
      {"track", both, track, -6.0},
      {"album", both, album, -3.0},
      {"album mode without album tags", trackOnly, album, -6.0},
      {"track mode without track tags", albumOnly, track, -3.0},
      {"untagged: the preamp", none, track, -2.0},
      {"the peak limits a gain that would clip", loud, track, Db(2.0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(Db(ReplayGainFactor(c.tags, c.options)), c.db, 1e-9);
  }
}

}  // namespace
