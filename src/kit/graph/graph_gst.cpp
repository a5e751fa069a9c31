// CGstGraph: driving a built graph (see graph_build_gst.cpp for building
// it), and the module's entry point behind CreateGraph.
#include <gst/gst.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "kit/base/error_log.h"
#include "kit/graph/graph_impl.h"
#include "kit/graph/gst_init.h"
#include "kit/module/module.h"

// Notices the end of the file, errors while playing and new estimates of
// the length. An error drops the graph to READY and counts as the end, so
// the position does not freeze short of the length and the player moves on.
void CGstGraph::Impl::PollBus() {
  if (!bus) return;
  auto types = static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR | GST_MESSAGE_DURATION_CHANGED);
  while (GstMessage* message = gst_bus_pop_filtered(bus, types)) {
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_DURATION_CHANGED) {
      durationStale = true;
    } else {
      NoteEnd();
    }
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
      graph::LogBusError("playing", message);
      gst_element_set_state(pipeline, GST_STATE_READY);
      needsPreroll = true;
    }
    gst_message_unref(message);
  }
}

// At the end the position is the length. A stream that played on past an
// estimated length makes that the length; one that ended short of it keeps
// it, for whoever took it as the end to wait for.
void CGstGraph::Impl::NoteEnd() {
  FollowTracks(LLONG_MAX);  // every track that began has been heard
  gint64 position = 0;
  if (!ended && !durationExact && gst_element_query_position(pipeline, GST_FORMAT_TIME, &position))
    durationNs = std::max<long long>(durationNs, position - startNs);
  ended = true;
}

// Once a flushing seek has settled, an end-of-stream still queued on the
// bus belongs to the old position (it was posted before the flush reached
// the sinks): it must not end the new one. An end that the seek itself led
// to carries the seek's number and counts.
void CGstGraph::Impl::DropStaleEnd(guint32 seekSeqnum) {
  auto types = static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR);
  std::vector<GstMessage*> keep;
  while (GstMessage* message = gst_bus_pop_filtered(bus, types)) {
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS && gst_message_get_seqnum(message) != seekSeqnum)
      gst_message_unref(message);
    else
      keep.push_back(message);
  }
  for (GstMessage* message : keep) gst_bus_post(bus, message);  // for the next poll
}

bool CGstGraph::Impl::WaitSettled(int timeoutMs, GstState* state) {
  GstState current = GST_STATE_VOID_PENDING, pending = GST_STATE_VOID_PENDING;
  GstStateChangeReturn result =
      gst_element_get_state(pipeline, &current, &pending, static_cast<GstClockTime>(timeoutMs) * GST_MSECOND);
  if (state) *state = result == GST_STATE_CHANGE_ASYNC && pending != GST_STATE_VOID_PENDING ? pending : current;
  return result != GST_STATE_CHANGE_FAILURE;
}

void CGstGraph::Impl::Free() {
  if (pipeline) {
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
  }
  if (bus) gst_object_unref(bus);
  if (audioSink) gst_object_unref(audioSink);
  if (videoSink) gst_object_unref(videoSink);
  feed.reset();
  SoundOptions kept = std::move(options);
  std::shared_ptr<graph::TapRing> ring = std::move(tapRing);
  const double keptBalance = balance;
  *this = Impl{};
  options = std::move(kept);
  tapRing = std::move(ring);
  balance = keptBalance;
}

// Each frame asks for the position several times (the time display, the
// slider, the transport's rules, the track change), and a query crosses
// the whole graph to its sinks: one answer serves the asks of a few
// milliseconds, until the graph seeks or starts or stops.
bool CGstGraph::Impl::QueryPosition(gint64& position) {
  constexpr gint64 kReuseNs = 5 * GST_MSECOND;
  const gint64 now = g_get_monotonic_time() * 1000;
  if (positionAtNs > 0 && now - positionAtNs < kReuseNs) {
    position = lastPositionNs;
    return true;
  }
  if (!gst_element_query_position(pipeline, GST_FORMAT_TIME, &position)) return false;
  lastPositionNs = position;
  positionAtNs = now;
  return true;
}

CGstGraph::CGstGraph() : impl_(std::make_unique<Impl>()) {}

CGstGraph::~CGstGraph() { Release(); }

int CGstGraph::RenderFile(const std::string& path, IVideoFrameSink* video, int timeoutMs) {
  Release();
  if (graph::DisabledByEnvironment() || !graph::EnsureGstInitialised()) return -1;
  if (impl_->Open(path, video, timeoutMs) != 0) {
    Release();
    return -1;
  }
  return 0;
}

void CGstGraph::Release() { impl_->Free(); }

bool CGstGraph::IsBuilt() const { return impl_->pipeline != nullptr; }

int CGstGraph::Run() {
  if (!impl_->pipeline) return -1;
  if (impl_->stream) return impl_->stream->Run();
  impl_->PollBus();
  if (impl_->needsPreroll && impl_->Preroll(kDefaultOpenTimeoutMs) != 0) return -1;
  impl_->positionAtNs = 0;
  return gst_element_set_state(impl_->pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE ? -1 : 0;
}

int CGstGraph::Halt() {
  if (!impl_->pipeline) return -1;
  if (impl_->stream) return impl_->stream->Halt();
  impl_->PollBus();
  if (impl_->needsPreroll) return 0;  // already halted by an error
  impl_->positionAtNs = 0;
  return gst_element_set_state(impl_->pipeline, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE ? -1 : 0;
}

bool CGstGraph::IsRunning(int timeoutMs) {
  if (!impl_->pipeline) return false;
  if (impl_->stream) {
    impl_->stream->Poll();
    return impl_->stream->IsRunning();
  }
  impl_->PollBus();
  GstState state = GST_STATE_VOID_PENDING;
  return impl_->WaitSettled(timeoutMs, &state) && state == GST_STATE_PLAYING;
}

// While the stream plays on past an estimated length, the length keeps
// ahead of the position: the player takes position = length for the end.
long long CGstGraph::GetPositionMs() {
  if (!impl_->pipeline) return -1;
  if (impl_->stream) {
    impl_->stream->Poll();
    return impl_->stream->PositionMs();
  }
  impl_->PollBus();
  if (impl_->ended) return GetDurationMs();
  gint64 position = 0;
  if (!impl_->QueryPosition(position)) return -1;
  position = std::max<gint64>(0, position - impl_->startNs);
  impl_->FollowTracks(position);
  position = std::max<gint64>(0, position - impl_->trackStartNs);
  GetDurationMs();
  if (impl_->durationExact) position = std::min<gint64>(position, impl_->durationNs);
  else if (impl_->durationNs > 0 && position >= impl_->durationNs) impl_->durationNs = position + GST_MSECOND;
  return position / 1000000;
}

// An estimated length follows the parsers' newer estimates (they refine
// them as they see more of the stream) until the end.
long long CGstGraph::GetDurationMs() {
  if (!impl_->pipeline) return impl_->durationNs / 1000000;
  if (impl_->stream) return impl_->stream->DurationMs();
  impl_->PollBus();
  gint64 duration = 0;
  bool estimate = !impl_->durationExact && !impl_->ended;
  if (estimate && (impl_->durationNs <= 0 || impl_->durationStale) &&
      gst_element_query_duration(impl_->pipeline, GST_FORMAT_TIME, &duration) && duration > 0)
    impl_->durationNs = duration;
  impl_->durationStale = false;
  return impl_->durationNs / 1000000;
}

int CGstGraph::SeekMs(long long ms) {
  if (!impl_->pipeline) return -1;
  if (impl_->stream) return impl_->stream->SeekMs(ms);
  impl_->PollBus();
  if (impl_->needsPreroll && impl_->Preroll(kDefaultOpenTimeoutMs) != 0) return -1;
  long long target = std::max(0LL, ms) * 1000000;
  if (impl_->durationNs > 0) target = std::min(target, impl_->durationNs);
  auto flags = static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
  GstEvent* seek = gst_event_new_seek(1.0, GST_FORMAT_TIME, flags, GST_SEEK_TYPE_SET,
                                      impl_->startNs + impl_->trackStartNs + target,
                                      GST_SEEK_TYPE_NONE, GST_CLOCK_TIME_NONE);
  guint32 seqnum = gst_event_get_seqnum(seek);
  impl_->positionAtNs = 0;
  if (!gst_element_send_event(impl_->pipeline, seek)) return -1;
  impl_->WaitSettled(graph::kSeekSettleMs, nullptr);
  impl_->ended = false;
  impl_->DropStaleEnd(seqnum);
  return 0;
}

int CGstGraph::SetVolume(int volume) {
  if (!impl_->pipeline || volume > 0 || volume < -10000) return -1;
  impl_->volume = volume;
  impl_->ApplyVolume();
  return 0;
}

// The volume stage carries the user's volume, the equalizer's preamp and,
// for a file the graph decodes itself, its ReplayGain.
void CGstGraph::Impl::ApplyVolume() {
  if (!volumeControl) return;
  double gain = volume <= -10000 ? 0.0 : std::pow(10.0, volume / 2000.0) * fileGain;
  if (options.equalizer.enabled) gain *= std::pow(10.0, options.equalizer.preampDb / 20.0);
  g_object_set(volumeControl, "volume", std::min(gain, 10.0), "mute", volume <= -10000, nullptr);
}

int CGstGraph::GetVolume() const { return impl_->pipeline ? impl_->volume : -1; }

const StreamStatus* CGstGraph::GetStreamStatus() {
  if (!impl_->stream) return nullptr;
  impl_->stream->Poll();
  return &impl_->stream->Status();
}

bool CGstGraph::HasVideo() const { return impl_->hasVideo; }
bool CGstGraph::HasAudio() const { return impl_->hasAudio; }
int CGstGraph::GetVideoWidth() const { return impl_->videoW; }
int CGstGraph::GetVideoHeight() const { return impl_->videoH; }

BRAMBLE_MODULE_ENTRY CGraph* bramble_new_graph() { return new CGstGraph; }
