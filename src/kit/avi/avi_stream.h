// CAviStream: one stream of an AVI file (picture or sound), read by
// sample index. The stream's header gives its rate and length; time and
// sample convert with the header's rate (floor, as the file's players do).
//
// Sound is read as the stream's compressed bytes in file order: Read
// takes whole samples from a start sample, splitting a packet only where
// the stream has a fixed sample size (PCM and the like). The stream makes
// its own decoders: a frame decoder for a picture, a converter to PCM for
// a sound. One thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kit/avi/audio_converter.h"
#include "kit/avi/avi_stream_info.h"
#include "kit/avi/frame_decoder.h"
#include "kit/directsound/wave_format.h"

class CAviStream {
 public:
  virtual ~CAviStream() = default;

  virtual const AVISTREAMINFOA& Info() const = 0;
  int Start() const { return Info().dwStart; }
  int Length() const { return Info().dwLength; }
  int End() const { return Info().dwStart + Info().dwLength; }
  virtual int TimeToSample(int ms) const = 0;  // clamped to [start, end]
  virtual int SampleToTime(int sample) const = 0;

  // The sound format as the file stores it, followed by its codec bytes.
  virtual int ReadFormat(WAVEFORMATEX& format, std::vector<std::uint8_t>* codecData) const = 0;

  // Sound: up to `samples` samples from `start`, no more than `size` bytes.
  // 0 = done (bytes 0 at the end of the stream), -1 on a read error.
  virtual int Read(int start, int samples, void* buffer, int size, int* bytesRead, int* samplesRead) = 0;

  // A picture's decoder, its first frame decoded; null when the stream
  // cannot be decoded. It reads through this stream, which must outlive it.
  virtual std::unique_ptr<CAviFrameDecoder> NewFrameDecoder() = 0;
  // A sound's converter to PCM, not yet opened; it must not outlive this stream.
  virtual std::unique_ptr<CAudioConverter> NewAudioConverter() const = 0;
};
