/*
 * Turns a sample source's float frames into time-stamped buffers for an appsrc. Attach describes
 * the format and length and registers the callbacks; afterwards each request for data reads one
 * block at the source's current position, and a seek moves that position. The source itself holds
 * the position, so the lock covers every move and read of it. The feed must outlive the appsrc's
 * use of the callbacks.
 */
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
  // Six channels take the first six entries: front left, front right, centre, LFE, rear left, rear
  // right.
  for (int i = 0; i < channels; ++i)
    positions[i] = channels == 1 ? GST_AUDIO_CHANNEL_POSITION_MONO
                   : channels <= 8 ? kOrder[i]
                                   : GST_AUDIO_CHANNEL_POSITION_NONE;
}
}  // namespace

// The length is computed from source_, so source_ has to stay declared before duration_, and the
// source must not be null. 88200 frames at 44100 Hz give 2000000000 ns.
SampleFeed::SampleFeed(std::unique_ptr<CSampleSource> source)
    : source_(std::move(source)),
      duration_(static_cast<long long>(gst_util_uint64_scale(source_->Frames(), GST_SECOND, source_->Rate()))) {}

// F32 has to match the floats that OnNeedData lets the source write. The caller owns the returned
// caps.
GstCaps* SampleFeed::Caps() const {
  int channels = source_->Channels();
  std::vector<GstAudioChannelPosition> positions(static_cast<size_t>(channels));
  WaveChannelOrder(channels, positions.data());
  GstAudioInfo info;
  gst_audio_info_set_format(&info, GST_AUDIO_FORMAT_F32, source_->Rate(), channels, positions.data());
  return gst_audio_info_to_caps(&info);
}

void SampleFeed::Attach(GstElement* element) {
  GstAppSrc* appsrc = GST_APP_SRC(element);
  GstCaps* caps = Caps();
  g_object_set(appsrc, "stream-type", GST_APP_STREAM_TYPE_SEEKABLE, "format", GST_FORMAT_TIME, "caps", caps, nullptr);
  gst_caps_unref(caps);
  gst_app_src_set_duration(appsrc, static_cast<GstClockTime>(duration_));
  GstAppSrcCallbacks callbacks{};
  callbacks.need_data = OnNeedData;
  callbacks.seek_data = OnSeekData;
  gst_app_src_set_callbacks(appsrc, &callbacks, this, nullptr);
}

void SampleFeed::OnNeedData(GstAppSrc* appsrc, guint, gpointer self) {
  auto* feed = static_cast<SampleFeed*>(self);
  std::unique_lock<std::mutex> hold(feed->lock_);
  CSampleSource& source = *feed->source_;
  // A frame is one float per channel: stereo takes 8 bytes, so a full block is 32768 bytes.
  gsize frameBytes = sizeof(float) * static_cast<gsize>(source.Channels());
  GstBuffer* buffer = gst_buffer_new_allocate(nullptr, kBlockFrames * frameBytes, nullptr);
  GstMapInfo map;
  gst_buffer_map(buffer, &map, GST_MAP_WRITE);
  // Asked before Read and under the same lock, so the time stamp is that of the block's first
  // frame and no seek can fall between the two.
  long long first = source.Position();
  int got = source.Read(reinterpret_cast<float*>(map.data), kBlockFrames);
  gst_buffer_unmap(buffer, &map);
  hold.unlock();
  if (got <= 0) {
    gst_buffer_unref(buffer);
    gst_app_src_end_of_stream(appsrc);
    return;
  }
  // The last block may be short; its size and duration follow the frames actually read.
  gst_buffer_set_size(buffer, static_cast<gssize>(got * frameBytes));
  // Stamps come from the frame number, not from summed durations, so rounding does not build up:
  // frame 4096 at 44100 Hz is stamped 92879818 ns.
  GST_BUFFER_PTS(buffer) = gst_util_uint64_scale(first, GST_SECOND, source.Rate());
  GST_BUFFER_DURATION(buffer) = gst_util_uint64_scale(got, GST_SECOND, source.Rate());
  GST_BUFFER_OFFSET(buffer) = static_cast<guint64>(first);
  gst_app_src_push_buffer(appsrc, buffer);
}

gboolean SampleFeed::OnSeekData(GstAppSrc*, guint64 timeNs, gpointer self) {
  auto* feed = static_cast<SampleFeed*>(self);
  std::lock_guard<std::mutex> hold(feed->lock_);
  // Rounds down to a whole frame: 1000000 ns at 44100 Hz is 44.1, so frame 44. The source's own
  // answer decides whether the seek succeeds.
  return feed->source_->Seek(static_cast<long long>(gst_util_uint64_scale(timeNs, feed->source_->Rate(), GST_SECOND)));
}

}  // namespace graph
