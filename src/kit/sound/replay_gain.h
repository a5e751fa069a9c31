// ReplayGain: how much louder or softer a file plays so that tracks (or
// whole albums) sound equally loud, from its tags. Pure C++.
#pragma once

#include <optional>
#include <string>

#include "kit/sound/sound_options.h"

struct ReplayGainTags {
  std::optional<double> trackGainDb, trackPeak;
  std::optional<double> albumGainDb, albumPeak;
};

// The tags as files write them: "REPLAYGAIN_*" texts ("-6.20 dB",
// "0.98"), and for Opus the R128 gains (a whole number of 1/256 dB
// against -23 LUFS, which plays 5 dB softer than ReplayGain's reference).
struct ReplayGainTexts {
  std::string trackGain{}, trackPeak{}, albumGain{}, albumPeak{};
  std::string r128TrackGain{}, r128AlbumGain{};
};
ReplayGainTags ParseReplayGain(const ReplayGainTexts& texts);

// The factor to multiply the samples with: 1 when off; the chosen kind's
// gain (else the other kind's) for a tagged file, the preamp for one
// without tags; never so much that the tagged peak would clip.
double ReplayGainFactor(const ReplayGainTags& tags, const ReplayGainOptions& options);
