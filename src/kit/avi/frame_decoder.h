// CAviFrameDecoder: the pictures of a video stream by frame index, as
// 32-bit BGRA pixels (the kit's CDIB32 layout, alpha 0xFF).
//
// A sample shows the latest frame at or before it (files may leave frames
// out). Asking for the next frame decodes on; asking for one further ahead
// decodes forward from where the decoder is, or from the nearest key frame
// at or before the wanted one when that is closer; frames passed on the
// way are decoded but never converted. One thread at a time.
#pragma once

#include <cstdint>
#include <vector>

class CAviStream;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

class CAviFrameDecoder {
 public:
  CAviFrameDecoder() = default;
  ~CAviFrameDecoder();
  CAviFrameDecoder(const CAviFrameDecoder&) = delete;
  CAviFrameDecoder& operator=(const CAviFrameDecoder&) = delete;

  // Sets up the decoder and decodes the stream's first frame, which gives
  // the picture's size. 0 = done; -1 when the stream cannot be decoded.
  int Open(CAviStream* stream);
  void Close();

  // The frame of a sample (clamped to the stream), width x height pixels,
  // pitch width * 4; null when no picture could be decoded.
  const std::uint32_t* GetFrame(int sample);
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  bool SeekBefore(int sample);
  bool DecodeUntil(int sample);
  bool NextFrame();
  bool Convert(const AVFrame* frame);
  int KeyFrameAtOrBefore(int sample) const;

  CAviStream* stream_ = nullptr;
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
