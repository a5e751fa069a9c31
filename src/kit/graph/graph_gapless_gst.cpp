// CGstGraph: one file following another without a gap. The kit's sample
// feed switches tracks in the streaming thread at the last sample; here,
// on the graph's thread, the time line is followed: once the position
// passes a track's start, that track is the one heard.
#include "kit/file/regular_file.h"
#include "kit/graph/graph_impl.h"
#include "kit/graph/graph_kit_sources.h"

graph::SampleFeed* CGstGraph::Impl::Samples() const {
  return audioGraph == AudioGraph::kSamples ? static_cast<graph::SampleFeed*>(feed.get()) : nullptr;
}

void CGstGraph::Impl::FollowTracks(long long positionNs) {
  graph::SampleFeed* samples = Samples();
  graph::BegunTrack track;
  while (samples && samples->PeekBegun(track) && track.startNs <= positionNs) {
    samples->TakeBegun();
    trackStartNs = track.startNs;
    durationNs = knownDurationNs = track.durationNs;
    durationExact = track.exactLength;
    trackName = track.name;
    trackChanged = true;
  }
}

int CGstGraph::SetNextFile(const std::string& path) {
  graph::SampleFeed* samples = impl_->Samples();
  if (!samples) return -1;
  std::unique_ptr<CSampleSource> source;
  const MediaFileKind kind = SniffMediaFile(path);
  if (!path.empty() && IsReadableRegularFile(path)) source = graph::OpenKitSource(path, kind);
  const bool joined = source != nullptr;
  const double gain = source ? impl_->GainFor(path) : 1.0;
  const bool exact = !source || graph::KitSourceLengthIsExact(path, kind);
  samples->SetNext({std::move(source), gain, path, exact});
  return joined || path.empty() ? 0 : -1;
}

bool CGstGraph::TakeTrackChange(std::string& path) {
  if (impl_->pipeline) GetPositionMs();
  if (!impl_->trackChanged) return false;
  impl_->trackChanged = false;
  path = impl_->trackName;
  return true;
}
