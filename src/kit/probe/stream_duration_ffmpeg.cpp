// The play time of a media file by libavformat, in the module "ffmpeg"
// (kit/probe/stream_duration.h says what it measures).
#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include "kit/module/module.h"

namespace probe {
namespace {

constexpr std::int64_t kMaxCountedBytes = 64 << 20;  // an elementary stream read through at open
constexpr AVRational kNanoseconds = {1, 1000000000};

// A video frame's duration: the last frame's time stamp is its start.
long long FrameNs(const AVStream* stream) {
  if (stream->codecpar->codec_type != AVMEDIA_TYPE_VIDEO) return 0;
  AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
  return rate.num > 0 ? av_rescale_q(1, av_inv_q(rate), kNanoseconds) : 0;
}

// From each stream's first and last time stamps (libavformat reads the
// last ones near the end of the file).
long long ByTimeStamps(const AVFormatContext* context) {
  long long start = LLONG_MAX, end = LLONG_MIN;
  for (unsigned i = 0; i < context->nb_streams; ++i) {
    const AVStream* stream = context->streams[i];
    if (stream->start_time == AV_NOPTS_VALUE || stream->duration == AV_NOPTS_VALUE || stream->duration <= 0) continue;
    long long first = av_rescale_q(stream->start_time, stream->time_base, kNanoseconds);
    start = std::min(start, first);
    end = std::max(end, first + av_rescale_q(stream->duration, stream->time_base, kNanoseconds) + FrameNs(stream));
  }
  return end > start ? end - start : 0;
}

// An elementary stream has no time stamps: its frames as the parser splits
// them, each with its own duration (repeated fields included).
long long ByCountingFrames(AVFormatContext* context) {
  if (!context->pb || avio_size(context->pb) > kMaxCountedBytes) return 0;
  std::vector<long long> total(context->nb_streams, 0);
  AVPacket* packet = av_packet_alloc();
  while (packet && av_read_frame(context, packet) >= 0) {
    const AVStream* stream = context->streams[packet->stream_index];
    total[packet->stream_index] +=
        packet->duration > 0 ? av_rescale_q(packet->duration, stream->time_base, kNanoseconds) : FrameNs(stream);
    av_packet_unref(packet);
  }
  av_packet_free(&packet);
  return total.empty() ? 0 : *std::max_element(total.begin(), total.end());
}

}  // namespace
}  // namespace probe

// The module's entry point behind probe::MeasureDurationNs.
BRAMBLE_MODULE_ENTRY long long bramble_measure_duration_ns(const char* path) {
  using namespace probe;
  av_log_set_level(AV_LOG_QUIET);
  AVFormatContext* context = nullptr;
  if (avformat_open_input(&context, path, nullptr, nullptr) != 0) return 0;
  long long duration = 0;
  if (avformat_find_stream_info(context, nullptr) >= 0)
    duration = context->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE ? ByCountingFrames(context)
                                                                                  : ByTimeStamps(context);
  avformat_close_input(&context);
  return duration;
}
