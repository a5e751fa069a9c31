// CGstGraph: what the user chose about the sound. ReplayGain comes from
// the file's tags (kit/tags) by the kit's rules (kit/sound/replay_gain.h):
// in the samples the kit decodes itself, track by track; in the volume
// stage for the rest.
#include "kit/graph/graph_impl.h"
#include "kit/sound/replay_gain.h"
#include "kit/tags/track_info.h"

double CGstGraph::Impl::GainFor(const std::string& file) const {
  if (options.replayGain.mode == ReplayGainMode::kOff) return 1.0;
  return ReplayGainFactor(tags::ReadTrackInfo(file).replayGain, options.replayGain);
}

void CGstGraph::SetSoundOptions(const SoundOptions& options) {
  const bool regain = !(options.replayGain == impl_->options.replayGain);
  const bool equalize = !(options.equalizer == impl_->options.equalizer);
  impl_->options = options;
  if (!impl_->pipeline) return;
  if (equalize) impl_->PlaceStages();
  if (!regain) return;
  if (graph::SampleFeed* samples = impl_->Samples()) {
    samples->Regain([this](const std::string& name) { return impl_->GainFor(name); });
  } else {
    impl_->fileGain = impl_->GainFor(impl_->path);
    impl_->ApplyVolume();
  }
}
