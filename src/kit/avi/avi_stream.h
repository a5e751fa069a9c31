// CAviStream: one stream of an AVI file (picture or sound), read by
// sample index. The stream's header gives its rate and length; time and
// sample convert with the header's rate (floor, as the file's players do).
//
// Sound is read as the stream's compressed bytes in file order: Read
// takes whole samples from a start sample, splitting a packet only where
// the stream has a fixed sample size (PCM and the like). One thread at a
// time.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/avi/avi_stream_info.h"
#include "kit/directsound/wave_format.h"

struct AVFormatContext;
struct AVPacket;

class CAviStream {
 public:
  CAviStream(AVFormatContext* context, int index);
  ~CAviStream();
  CAviStream(const CAviStream&) = delete;
  CAviStream& operator=(const CAviStream&) = delete;

  const AVISTREAMINFOA& Info() const { return info_; }
  int Start() const { return info_.dwStart; }
  int Length() const { return info_.dwLength; }
  int End() const { return info_.dwStart + info_.dwLength; }
  int TimeToSample(int ms) const;   // clamped to [start, end]
  int SampleToTime(int sample) const;

  // The sound format as the file stores it, followed by its codec bytes.
  int ReadFormat(WAVEFORMATEX& format, std::vector<std::uint8_t>* codecData) const;

  // Sound: up to `samples` samples from `start`, no more than `size` bytes.
  // 0 = done (bytes 0 at the end of the stream), -1 on a read error.
  int Read(int start, int samples, void* buffer, int size, int* bytesRead, int* samplesRead);

  // For the stream's decoders in this folder.
  AVFormatContext* Context() const { return context_; }
  int Index() const { return index_; }

 private:
  void ReadHeader();
  bool Seek(int sample);
  bool NextPacket();
  int BytesPerSample() const;

  AVFormatContext* context_;
  int index_;
  AVISTREAMINFOA info_;
  AVPacket* packet_ = nullptr;  // the packet being read, from packetOffset_ on
  int packetOffset_ = 0;
  bool packetValid_ = false;
  int position_ = 0;            // sample at the read point
  bool atEnd_ = false;
};
