// ReplayGain: how much louder or softer a file plays so that tracks (or
// whole albums) sound equally loud, from its tags (kit/tags reads them).
// Pure C++.
#pragma once

#include "kit/sound/sound_options.h"
#include "kit/tags/track_info.h"

// The factor to multiply the samples with: 1 when off; the chosen kind's
// gain (else the other kind's) for a tagged file, the preamp for one
// without tags; never so much that the tagged peak would clip.
double ReplayGainFactor(const tags::ReplayGain& tags, const ReplayGainOptions& options);
