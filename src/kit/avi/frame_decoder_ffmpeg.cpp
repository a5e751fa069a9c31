// CFFmpegFrameDecoder over libavcodec and libswscale.
#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "kit/avi/ffmpeg_avi_stream.h"
#include "kit/avi/ffmpeg_frame_decoder.h"

namespace {
constexpr int kMaxSide = 4096;  // larger pictures are taken for damage
}

CFFmpegFrameDecoder::~CFFmpegFrameDecoder() { Close(); }

void CFFmpegFrameDecoder::Close() {
  sws_freeContext(scaler_);
  scaler_ = nullptr;
  av_packet_free(&packet_);
  av_frame_free(&lastFrame_);
  av_frame_free(&pending_);
  avcodec_free_context(&codec_);
  stream_ = nullptr;
  pixels_.clear();
  width_ = height_ = 0;
  decoded_ = shown_ = -1;
  hasLast_ = hasPending_ = drained_ = false;
}

int CFFmpegFrameDecoder::Open(CFFmpegAviStream* stream) {
  Close();
  if (!stream) return -1;
  const AVCodecParameters* parameters = stream->Context()->streams[stream->Index()]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
  if (!codec) return -1;
  codec_ = avcodec_alloc_context3(codec);
  lastFrame_ = av_frame_alloc();
  pending_ = av_frame_alloc();
  packet_ = av_packet_alloc();
  if (!codec_ || !lastFrame_ || !pending_ || !packet_ || avcodec_parameters_to_context(codec_, parameters) < 0 ||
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

const std::uint32_t* CFFmpegFrameDecoder::GetFrame(int sample) {
  if (!stream_) return nullptr;
  int last = std::max(stream_->End() - 1, stream_->Start());
  sample = std::clamp(sample, stream_->Start(), last);
  if (sample == shown_) return pixels_.data();
  // Seek back, or ahead when a key frame comes before the decoder would get there.
  int next = hasPending_ ? pendingTime_ : decoded_ + 1;
  bool seek = !hasLast_ || sample < decoded_ || KeyFrameAtOrBefore(sample) > next;
  if (seek && !SeekBefore(sample)) return nullptr;
  if (!DecodeUntil(sample)) return shown_ >= 0 ? pixels_.data() : nullptr;
  shown_ = sample;
  return pixels_.data();
}

int CFFmpegFrameDecoder::KeyFrameAtOrBefore(int sample) const {
  AVStream* stream = stream_->Context()->streams[stream_->Index()];
  int entry = av_index_search_timestamp(stream, sample, AVSEEK_FLAG_BACKWARD);
  if (entry < 0) return -1;
  return static_cast<int>(avformat_index_get_entry(stream, entry)->timestamp);
}

bool CFFmpegFrameDecoder::SeekBefore(int sample) {
  AVFormatContext* context = stream_->Context();
  if (av_seek_frame(context, stream_->Index(), sample, AVSEEK_FLAG_BACKWARD) < 0 &&
      av_seek_frame(context, stream_->Index(), stream_->Start(), AVSEEK_FLAG_BACKWARD) < 0)
    return false;
  avcodec_flush_buffers(codec_);
  av_frame_unref(lastFrame_);
  av_frame_unref(pending_);
  hasLast_ = hasPending_ = false;
  decoded_ = -1;
  drained_ = false;
  return true;
}

// Decodes on to the latest frame whose time is at or before the sample; a
// later frame waits for its own time (a file may leave frames out). At the
// stream's end the last frame stands for the rest of it.
bool CFFmpegFrameDecoder::DecodeUntil(int sample) {
  while (!hasLast_ || decoded_ < sample) {
    if (!hasPending_ && !NextFrame()) break;
    if (hasLast_ && pendingTime_ > sample) break;
    av_frame_unref(lastFrame_);
    av_frame_move_ref(lastFrame_, pending_);
    decoded_ = pendingTime_;
    hasLast_ = true;
    hasPending_ = false;
  }
  return hasLast_ && Convert(lastFrame_);
}

bool CFFmpegFrameDecoder::NextFrame() {
  for (;;) {
    if (avcodec_receive_frame(codec_, pending_) == 0) {
      std::int64_t time = pending_->best_effort_timestamp;
      pendingTime_ = time == AV_NOPTS_VALUE ? decoded_ + 1 : static_cast<int>(time);
      hasPending_ = true;
      return true;
    }
    if (drained_) return false;
    if (av_read_frame(stream_->Context(), packet_) < 0) {
      avcodec_send_packet(codec_, nullptr);  // the end: let the decoder give what it holds
      drained_ = true;
      continue;
    }
    // An empty chunk repeats the previous frame; sent on, it would end the decoding.
    if (packet_->stream_index == stream_->Index() && packet_->size > 0) avcodec_send_packet(codec_, packet_);
    av_packet_unref(packet_);
  }
}

bool CFFmpegFrameDecoder::Convert(const AVFrame* frame) {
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
