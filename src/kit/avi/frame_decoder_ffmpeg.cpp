// CAviFrameDecoder over libavcodec and libswscale.
#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "kit/avi/avi_stream.h"
#include "kit/avi/frame_decoder.h"

namespace {
constexpr int kMaxSide = 4096;  // larger pictures are taken for damage
}

CAviFrameDecoder::~CAviFrameDecoder() { Close(); }

void CAviFrameDecoder::Close() {
  sws_freeContext(scaler_);
  scaler_ = nullptr;
  av_packet_free(&packet_);
  av_frame_free(&frame_);
  av_frame_free(&lastFrame_);
  avcodec_free_context(&codec_);
  stream_ = nullptr;
  pixels_.clear();
  width_ = height_ = 0;
  decoded_ = shown_ = -1;
  drained_ = false;
}

int CAviFrameDecoder::Open(CAviStream* stream) {
  Close();
  if (!stream) return -1;
  const AVCodecParameters* parameters = stream->Context()->streams[stream->Index()]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
  if (!codec) return -1;
  codec_ = avcodec_alloc_context3(codec);
  frame_ = av_frame_alloc();
  lastFrame_ = av_frame_alloc();
  packet_ = av_packet_alloc();
  if (!codec_ || !frame_ || !lastFrame_ || !packet_ || avcodec_parameters_to_context(codec_, parameters) < 0 ||
      avcodec_open2(codec_, codec, nullptr) < 0) {
    Close();
    return -1;
  }
  stream_ = stream;
  if (!GetFrame(stream->Start())) {
    Close();
    return -1;
  }
  return 0;
}

const std::uint32_t* CAviFrameDecoder::GetFrame(int sample) {
  if (!stream_) return nullptr;
  int last = std::max(stream_->End() - 1, stream_->Start());
  sample = std::clamp(sample, stream_->Start(), last);
  if (sample == shown_) return pixels_.data();
  bool behind = sample < decoded_ || decoded_ < 0 || drained_;
  if ((behind || KeyFrameAtOrBefore(sample) > decoded_) && !SeekBefore(sample)) return nullptr;
  if (!DecodeUntil(sample)) return shown_ >= 0 ? pixels_.data() : nullptr;
  shown_ = sample;
  return pixels_.data();
}

int CAviFrameDecoder::KeyFrameAtOrBefore(int sample) const {
  AVStream* stream = stream_->Context()->streams[stream_->Index()];
  int entry = av_index_search_timestamp(stream, sample, AVSEEK_FLAG_BACKWARD);
  if (entry < 0) return -1;
  return static_cast<int>(avformat_index_get_entry(stream, entry)->timestamp);
}

bool CAviFrameDecoder::SeekBefore(int sample) {
  AVFormatContext* context = stream_->Context();
  if (av_seek_frame(context, stream_->Index(), sample, AVSEEK_FLAG_BACKWARD) < 0 &&
      av_seek_frame(context, stream_->Index(), stream_->Start(), AVSEEK_FLAG_BACKWARD) < 0)
    return false;
  avcodec_flush_buffers(codec_);
  decoded_ = -1;
  drained_ = false;
  return true;
}

// Decodes on until a frame at or after the sample comes out (or the stream
// ends: then the last frame decoded stands for the rest of it).
bool CAviFrameDecoder::DecodeUntil(int sample) {
  bool reached = false;
  while (!drained_) {
    if (!ReceiveUntil(sample, &reached)) return false;
    if (reached) return true;
    int read = av_read_frame(stream_->Context(), packet_);
    if (read < 0) {
      avcodec_send_packet(codec_, nullptr);
      drained_ = true;
      if (!ReceiveUntil(sample, &reached)) return false;
      break;
    }
    if (packet_->stream_index == stream_->Index()) avcodec_send_packet(codec_, packet_);
    av_packet_unref(packet_);
  }
  if (reached) return true;
  return lastFrame_->width > 0 && Convert(lastFrame_);
}

bool CAviFrameDecoder::ReceiveUntil(int sample, bool* reached) {
  while (avcodec_receive_frame(codec_, frame_) == 0) {
    std::int64_t time = frame_->best_effort_timestamp;
    decoded_ = time == AV_NOPTS_VALUE ? decoded_ + 1 : static_cast<int>(time);
    av_frame_unref(lastFrame_);
    av_frame_move_ref(lastFrame_, frame_);
    if (decoded_ >= sample) {
      *reached = true;
      return Convert(lastFrame_);
    }
  }
  return true;
}

bool CAviFrameDecoder::Convert(const AVFrame* frame) {
  if (frame->width <= 0 || frame->height <= 0 || frame->width > kMaxSide || frame->height > kMaxSide) return false;
  if (width_ == 0) {
    width_ = frame->width;
    height_ = frame->height;
    pixels_.assign(static_cast<size_t>(width_) * height_, 0xFF000000u);
  }
  // A later frame of another size is scaled to the first one's.
  scaler_ = sws_getCachedContext(scaler_, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                 width_, height_, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!scaler_) return false;
  std::uint8_t* planes[4] = {reinterpret_cast<std::uint8_t*>(pixels_.data()), nullptr, nullptr, nullptr};
  int pitches[4] = {width_ * 4, 0, 0, 0};
  sws_scale(scaler_, frame->data, frame->linesize, 0, frame->height, planes, pitches);
  return true;
}
