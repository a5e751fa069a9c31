// ReplayGain's tags as files write them, and the factor each choice gives.
#include "kit/sound/replay_gain.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Db(double factor) { return 20 * std::log10(factor); }

TEST(ReplayGain, TagTextsAsTaggersWriteThem) {
  const struct {
    const char* text;
    std::optional<double> db;
  } cases[] = {{"-6.20 dB", -6.2}, {"+3.5 dB", 3.5}, {"2", 2.0}, {" -1.00dB", -1.0}, {"", std::nullopt},
               {"dB", std::nullopt}, {"nan", std::nullopt}, {"inf dB", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseReplayGain({.trackGain = c.text}).trackGainDb, c.db);
  }
  // Opus: 1/256 dB against -23 LUFS, 5 dB below ReplayGain's reference;
  // a REPLAYGAIN text wins over it.
  EXPECT_EQ(ParseReplayGain({.r128TrackGain = "-2816"}).trackGainDb, -6.0);
  EXPECT_EQ(ParseReplayGain({.r128AlbumGain = "0"}).albumGainDb, 5.0);
  EXPECT_EQ(ParseReplayGain({.trackGain = "-1 dB", .r128TrackGain = "-2816"}).trackGainDb, -1.0);
  EXPECT_EQ(ParseReplayGain({.trackPeak = "0.988553"}).trackPeak, 0.988553);
}

TEST(ReplayGain, FactorByModeTagsPreampAndPeak) {
  const ReplayGainTags both{-6.0, 0.5, -3.0, 0.9}, trackOnly{-6.0, std::nullopt, std::nullopt, std::nullopt},
      albumOnly{std::nullopt, std::nullopt, -3.0, std::nullopt}, none{}, loud{10.0, 0.5, std::nullopt, std::nullopt};
  const ReplayGainOptions off{}, track{ReplayGainMode::kTrack, -2.0}, album{ReplayGainMode::kAlbum, -2.0};
  const struct {
    const char* what;
    ReplayGainTags tags;
    ReplayGainOptions options;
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
