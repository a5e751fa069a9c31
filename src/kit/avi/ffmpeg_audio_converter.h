// CFFmpegAudioConverter: CAudioConverter over libavcodec and
// libswresample for the sound stream of an AVI file. The PCM keeps the
// source's rate and channels (more than two are mixed down to two), 8-bit
// for 8-bit PCM sources and 16-bit for everything else.
//
// Source bytes are a byte stream: compressed codecs with a parser (MP3,
// AC-3, ...) are framed by it, PCM and other block codecs are cut into the
// stream's blocks, so a read may end anywhere.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/avi/audio_converter.h"

class CFFmpegAviStream;
struct AVCodecContext;
struct AVCodecParserContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

class CFFmpegAudioConverter : public CAudioConverter {
 public:
  explicit CFFmpegAudioConverter(const CFFmpegAviStream* stream) : stream_(stream) {}
  ~CFFmpegAudioConverter() override { Close(); }

  int Suggest(const WAVEFORMATEX& src, WAVEFORMATEX& dst) override;
  int Open(const WAVEFORMATEX& src, const WAVEFORMATEX& dst) override;
  void Close() override;
  int StreamSize(unsigned bytes, StreamSizeFrom from, unsigned* result) override;
  int Convert(const std::uint8_t* src, unsigned srcLen, std::uint8_t* dst, unsigned dstLen,
              unsigned* produced) override;
  void Reset() override;

 private:
  bool IsPcm() const;
  unsigned SourceBlock() const;
  unsigned DestinationBlock() const;
  bool Feed(const std::uint8_t* src, unsigned srcLen);
  bool FeedBlocks(const std::uint8_t* src, unsigned srcLen);
  bool FeedParsed(const std::uint8_t* src, unsigned srcLen);
  bool Decode(const AVPacket* packet);
  bool Resample(const AVFrame* frame);
  bool EnsureResampler(const AVFrame* frame);
  void Flush();
  unsigned Held() const { return static_cast<unsigned>(held_.size() - heldOffset_); }

  const CFFmpegAviStream* stream_;
  WAVEFORMATEX src_{};
  WAVEFORMATEX dst_{};
  AVCodecContext* codec_ = nullptr;
  AVCodecParserContext* parser_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVFrame* frame_ = nullptr;
  SwrContext* resampler_ = nullptr;
  int resamplerFormat_ = -1;  // the input the resampler was made for
  int resamplerRate_ = 0;
  int resamplerChannels_ = 0;
  std::vector<std::uint8_t> carry_;  // source bytes short of a whole block
  std::vector<std::uint8_t> held_;   // PCM converted but not yet given out
  size_t heldOffset_ = 0;
  bool flushed_ = false;
};
