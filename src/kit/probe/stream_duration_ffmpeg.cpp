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

constexpr std::int64_t kMaxCountedBytes = 64 << 20;  // a file read through at open
constexpr std::int64_t kTailBytes = 1 << 20;         // where the last packets of a larger one are sought
constexpr AVRational kNanoseconds = {1, 1000000000};

// A video frame's duration: the last frame's time stamp is its start.
long long FrameNs(const AVStream* stream) {
  if (stream->codecpar->codec_type != AVMEDIA_TYPE_VIDEO) return 0;
  AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
  return rate.num > 0 ? av_rescale_q(1, av_inv_q(rate), kNanoseconds) : 0;
}

// The first time stamp of any stream.
long long StartNs(const AVFormatContext* context) {
  long long start = LLONG_MAX;
  for (unsigned i = 0; i < context->nb_streams; ++i) {
    const AVStream* stream = context->streams[i];
    if (stream->start_time != AV_NOPTS_VALUE)
      start = std::min<long long>(start, av_rescale_q(stream->start_time, stream->time_base, kNanoseconds));
  }
  return start == LLONG_MAX ? 0 : start;
}

// The end of the packets from the current place to the end of the file:
// the latest presentation time plus its packet's (or frame's) duration.
// Packets come in decoding order, so the last one read need not be the
// latest; one without a presentation time shows no sooner than a frame
// after it is decoded.
long long EndOfPackets(AVFormatContext* context) {
  long long end = LLONG_MIN;
  AVPacket* packet = av_packet_alloc();
  while (packet && av_read_frame(context, packet) >= 0) {
    const AVStream* stream = context->streams[packet->stream_index];
    const long long length =
        packet->duration > 0 ? av_rescale_q(packet->duration, stream->time_base, kNanoseconds) : FrameNs(stream);
    long long shown = LLONG_MIN;
    if (packet->pts != AV_NOPTS_VALUE)
      shown = av_rescale_q(packet->pts, stream->time_base, kNanoseconds);
    else if (packet->dts != AV_NOPTS_VALUE)
      shown = av_rescale_q(packet->dts, stream->time_base, kNanoseconds) + length;
    if (shown != LLONG_MIN) end = std::max(end, shown + length);
    av_packet_unref(packet);
  }
  av_packet_free(&packet);
  return end;
}

// From the first time stamp to the end of the last packet, read from the
// file's last bytes (further back while they hold no time stamp; all of a
// file small enough to read through at open).
long long ByLastPackets(AVFormatContext* context) {
  const long long start = StartNs(context);
  const std::int64_t size = context->pb ? avio_size(context->pb) : -1;
  if (size <= 0) return 0;
  for (std::int64_t tail = kTailBytes;; tail *= 4) {
    const std::int64_t from = size <= kMaxCountedBytes ? 0 : std::max<std::int64_t>(0, size - tail);
    if (avformat_seek_file(context, -1, INT64_MIN, from, from, AVSEEK_FLAG_BYTE) < 0) return 0;
    const long long end = EndOfPackets(context);
    if (end > start) return end - start;
    if (from == 0) return 0;
  }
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
                                                                                  : ByLastPackets(context);
  avformat_close_input(&context);
  return duration;
}
