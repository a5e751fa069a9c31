// Which files a graph plays from the kit's own decoded samples, and
// opening them: MIDI (FluidSynth: the graph's MIDI parser is never used),
// WAVE other than MPEG audio in a RIFF wrapper (libsndfile knows the forms
// the graph's WAV reader gets wrong), and the files that are sound only
// (kit/mediafile/sound_only.h). Such files join without a gap, one after
// the other, in one graph (graph_sample_feed.h). Kit-internal.
#pragma once

#include <memory>
#include <string>

#include "kit/mediafile/media_sniff.h"
#include "kit/sound/sample_source.h"

namespace graph {

// Null when the graph's own readers take the file, or it cannot be read.
std::unique_ptr<CSampleSource> OpenKitSource(const std::string& path, MediaFileKind kind);
// Whether the length such a source gives is the file's own, or only an
// estimate (an MP3 without a frame count, measured by its bitrate).
bool KitSourceLengthIsExact(const std::string& path, MediaFileKind kind);

}  // namespace graph
