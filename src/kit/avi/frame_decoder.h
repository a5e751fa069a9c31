// CAviFrameDecoder: the pictures of a video stream by frame index, as
// 32-bit BGRA pixels (the kit's CDIB32 layout, alpha 0xFF), made by the
// stream (CAviStream::NewFrameDecoder) with its first frame decoded.
//
// A sample shows the latest frame at or before it (files may leave frames
// out). Asking for the next frame decodes on; asking for one further ahead
// decodes forward from where the decoder is, or from the nearest key frame
// at or before the wanted one when that is closer; frames passed on the
// way are decoded but never converted. One thread at a time.
#pragma once

#include <cstdint>

class CAviFrameDecoder {
 public:
  virtual ~CAviFrameDecoder() = default;

  // The frame of a sample (clamped to the stream), Width() x Height()
  // pixels, pitch Width() * 4; null when no picture could be decoded.
  virtual const std::uint32_t* GetFrame(int sample) = 0;
  // The first frame's size.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};
