// CFFmpegAviStream: CAviStream over a libavformat demuxer of its own.
#pragma once

#include "kit/avi/avi_stream.h"

struct AVFormatContext;
struct AVPacket;

class CFFmpegAviStream : public CAviStream {
 public:
  CFFmpegAviStream(AVFormatContext* context, int index);  // takes the context
  ~CFFmpegAviStream() override;
  CFFmpegAviStream(const CFFmpegAviStream&) = delete;
  CFFmpegAviStream& operator=(const CFFmpegAviStream&) = delete;

  const AVISTREAMINFOA& Info() const override { return info_; }
  int TimeToSample(int ms) const override;
  int SampleToTime(int sample) const override;
  int ReadFormat(WAVEFORMATEX& format, std::vector<std::uint8_t>* codecData) const override;
  int Read(int start, int samples, void* buffer, int size, int* bytesRead, int* samplesRead) override;
  std::unique_ptr<CAviFrameDecoder> NewFrameDecoder() override;
  std::unique_ptr<CAudioConverter> NewAudioConverter() const override;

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
