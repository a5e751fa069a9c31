// CFFmpegFrameDecoder: CAviFrameDecoder over libavcodec and libswscale,
// reading through the stream's own demuxer.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/avi/frame_decoder.h"

class CFFmpegAviStream;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

class CFFmpegFrameDecoder : public CAviFrameDecoder {
 public:
  CFFmpegFrameDecoder() = default;
  ~CFFmpegFrameDecoder() override;
  CFFmpegFrameDecoder(const CFFmpegFrameDecoder&) = delete;
  CFFmpegFrameDecoder& operator=(const CFFmpegFrameDecoder&) = delete;

  // Sets up the decoder and decodes the stream's first frame, which gives
  // the picture's size. 0 = done; -1 when the stream cannot be decoded.
  int Open(CFFmpegAviStream* stream);
  void Close();

  const std::uint32_t* GetFrame(int sample) override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }

 private:
  bool SeekBefore(int sample);
  bool DecodeUntil(int sample);
  bool NextFrame();
  bool Convert(const AVFrame* frame);
  int KeyFrameAtOrBefore(int sample) const;

  CFFmpegAviStream* stream_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVFrame* lastFrame_ = nullptr;  // the latest frame at or before the last sample asked for
  AVFrame* pending_ = nullptr;    // a frame decoded ahead, waiting for its time
  AVPacket* packet_ = nullptr;
  SwsContext* scaler_ = nullptr;
  std::vector<std::uint32_t> pixels_;
  int width_ = 0;
  int height_ = 0;
  int decoded_ = -1;     // time (sample) of lastFrame_
  int pendingTime_ = 0;  // time of pending_
  int shown_ = -1;       // sample whose picture is in pixels_
  bool hasLast_ = false;
  bool hasPending_ = false;
  bool drained_ = false;  // the decoder has been given the stream's end
};
