#include <gst/audio/audio.h>

#include <vector>

#include "kit/graph/graph_sample_feed.h"

namespace graph {
namespace {
constexpr int kBlockFrames = 4096;  // about 93 ms at 44.1 kHz

// Channels in the order a WAV file without a channel mask has them; more
// than eight stay unpositioned.
void WaveChannelOrder(int channels, GstAudioChannelPosition* positions) {
  static const GstAudioChannelPosition kOrder[8] = {
      GST_AUDIO_CHANNEL_POSITION_FRONT_LEFT,  GST_AUDIO_CHANNEL_POSITION_FRONT_RIGHT,
      GST_AUDIO_CHANNEL_POSITION_FRONT_CENTER, GST_AUDIO_CHANNEL_POSITION_LFE1,
      GST_AUDIO_CHANNEL_POSITION_REAR_LEFT,   GST_AUDIO_CHANNEL_POSITION_REAR_RIGHT,
      GST_AUDIO_CHANNEL_POSITION_FRONT_LEFT_OF_CENTER, GST_AUDIO_CHANNEL_POSITION_FRONT_RIGHT_OF_CENTER};
  for (int i = 0; i < channels; ++i)
    positions[i] = channels == 1 ? GST_AUDIO_CHANNEL_POSITION_MONO
                   : channels <= 8 ? kOrder[i]
                                   : GST_AUDIO_CHANNEL_POSITION_NONE;
}

long long FramesToNs(long long frames, int rate) {
  return static_cast<long long>(gst_util_uint64_scale(static_cast<guint64>(frames), GST_SECOND, rate));
}

bool SameFormat(const CSampleSource& a, const CSampleSource& b) {
  return a.Rate() == b.Rate() && a.Channels() == b.Channels();
}

void ApplyGain(float* samples, size_t count, double gain) {
  if (gain == 1.0) return;
  const auto factor = static_cast<float>(gain);
  for (size_t i = 0; i < count; ++i) samples[i] *= factor;
}
}  // namespace

long long FeedTrack::DurationNs() const { return source ? FramesToNs(source->Frames(), source->Rate()) : 0; }

SampleFeed::SampleFeed(FeedTrack first) : current_(std::move(first)), duration_(current_.DurationNs()) {}

GstCaps* SampleFeed::Caps(const CSampleSource& source) {
  int channels = source.Channels();
  std::vector<GstAudioChannelPosition> positions(static_cast<size_t>(channels));
  WaveChannelOrder(channels, positions.data());
  GstAudioInfo info;
  gst_audio_info_set_format(&info, GST_AUDIO_FORMAT_F32, source.Rate(), channels, positions.data());
  return gst_audio_info_to_caps(&info);
}

// The stream's length is left open: after a gapless change the time line
// runs past the first track's end, and a seek there must not be clamped.
void SampleFeed::Attach(GstElement* element) {
  GstAppSrc* appsrc = GST_APP_SRC(element);
  GstCaps* caps = Caps(*current_.source);
  g_object_set(appsrc, "stream-type", GST_APP_STREAM_TYPE_SEEKABLE, "format", GST_FORMAT_TIME, "caps", caps, nullptr);
  gst_caps_unref(caps);
  GstAppSrcCallbacks callbacks{};
  callbacks.need_data = OnNeedData;
  callbacks.seek_data = OnSeekData;
  gst_app_src_set_callbacks(appsrc, &callbacks, this, nullptr);
}

void SampleFeed::SetNext(FeedTrack next) {
  std::lock_guard<std::mutex> hold(lock_);
  next_ = std::move(next);
}

bool SampleFeed::PeekBegun(BegunTrack& track) {
  std::lock_guard<std::mutex> hold(lock_);
  if (begun_.empty()) return false;
  track = begun_.front();
  return true;
}

void SampleFeed::TakeBegun() {
  std::lock_guard<std::mutex> hold(lock_);
  if (!begun_.empty()) begun_.pop_front();
  if (begun_.empty()) previous_ = FeedTrack{};
}

void SampleFeed::Regain(const std::function<double(const std::string& name)>& gainOf) {
  std::lock_guard<std::mutex> hold(lock_);
  for (FeedTrack* track : {&previous_, &current_, &next_})
    if (track->source) track->gain = gainOf(track->name);
}

// The next track starts where the current one ended; with another rate or
// channel count the caps change before its first buffer.
bool SampleFeed::FollowWithNext(GstAppSrc* appsrc) {
  if (!next_.source) return false;
  next_.startNs = current_.startNs + FramesToNs(current_.source->Position(), current_.source->Rate());
  if (!SameFormat(*current_.source, *next_.source)) {
    GstCaps* caps = Caps(*next_.source);
    gst_app_src_set_caps(appsrc, caps);
    gst_caps_unref(caps);
  }
  begun_.push_back({next_.startNs, next_.DurationNs(), next_.name, next_.exactLength});
  previous_ = std::move(current_);
  current_ = std::move(next_);
  next_ = FeedTrack{};
  return true;
}

// Reads the next block into a buffer of its own (at a track's end, from
// the next track on); false at the end of the stream.
GstBuffer* SampleFeed::ReadBlock(GstAppSrc* appsrc) {
  for (;;) {
    CSampleSource& source = *current_.source;
    const gsize frameBytes = sizeof(float) * static_cast<gsize>(source.Channels());
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, kBlockFrames * frameBytes, nullptr);
    GstMapInfo map;
    gst_buffer_map(buffer, &map, GST_MAP_WRITE);
    const long long first = source.Position();
    const int got = source.Read(reinterpret_cast<float*>(map.data), kBlockFrames);
    if (got > 0) ApplyGain(reinterpret_cast<float*>(map.data), static_cast<size_t>(got) * source.Channels(), current_.gain);
    gst_buffer_unmap(buffer, &map);
    if (got > 0) {
      const int rate = source.Rate();
      gst_buffer_set_size(buffer, static_cast<gssize>(got * frameBytes));
      GST_BUFFER_PTS(buffer) = static_cast<GstClockTime>(current_.startNs + FramesToNs(first, rate));
      GST_BUFFER_DURATION(buffer) = static_cast<GstClockTime>(FramesToNs(first + got, rate) - FramesToNs(first, rate));
      return buffer;
    }
    gst_buffer_unref(buffer);
    if (!FollowWithNext(appsrc)) return nullptr;
  }
}

void SampleFeed::OnNeedData(GstAppSrc* appsrc, guint, gpointer self) {
  auto* feed = static_cast<SampleFeed*>(self);
  std::unique_lock<std::mutex> hold(feed->lock_);
  GstBuffer* buffer = feed->ReadBlock(appsrc);
  hold.unlock();
  if (buffer)
    gst_app_src_push_buffer(appsrc, buffer);
  else
    gst_app_src_end_of_stream(appsrc);
}

// A seek into the last moments of the track before (still heard, or asked
// for before the time line noticed the change) goes back to it, and the
// current one waits again as its next.
void SampleFeed::BackToPrevious() {
  current_.source->Seek(0);
  next_ = std::move(current_);
  current_ = std::move(previous_);
  previous_ = FeedTrack{};
  begun_.clear();
}

gboolean SampleFeed::OnSeekData(GstAppSrc*, guint64 timeNs, gpointer self) {
  auto* feed = static_cast<SampleFeed*>(self);
  std::lock_guard<std::mutex> hold(feed->lock_);
  const auto time = static_cast<long long>(timeNs);
  if (feed->previous_.source && time < feed->current_.startNs) feed->BackToPrevious();
  CSampleSource& source = *feed->current_.source;
  const long long into = std::max(0LL, time - feed->current_.startNs);
  return source.Seek(static_cast<long long>(gst_util_uint64_scale(static_cast<guint64>(into), source.Rate(), GST_SECOND)));
}

}  // namespace graph
