// CAviAudioFeed: the PCM source of an AVI sound track for the ring. Fill
// places converted PCM at a destination: conversions run straight into the
// destination, and only when it has less room than one conversion gives
// (minDst bytes) does a whole conversion go to the remainder block, whose
// bytes come first the next time. After the end of the track it gives
// silence (0x80 for 8-bit PCM, 0x00 otherwise) for as long as it is asked.
//
// Used by one thread at a time (the refill thread while it runs).
#pragma once

#include <cstdint>
#include <vector>

#include "kit/directsound/wave_format.h"

class CAviStream;
class CAudioConverter;

class CAviAudioFeed {
 public:
  void Attach(CAviStream* stream, CAudioConverter* converter, unsigned minDst, const WAVEFORMATEX& dstFormat);
  void Detach();

  // Moves the read point to a sample of the stream, dropping what was
  // converted for the old one.
  void SeekTo(int sample);
  int NextSample() const { return nextSample_; }

  // Bytes placed at dst, at most len.
  unsigned Fill(std::uint8_t* dst, unsigned len);

 private:
  unsigned TakeRemainder(std::uint8_t* dst, unsigned len);
  unsigned FillThroughRemainder(std::uint8_t* dst, unsigned len);
  unsigned Read(std::uint8_t* buffer, unsigned size);
  unsigned Convert(const std::uint8_t* src, unsigned srcLen, std::uint8_t* dst, unsigned dstLen);
  static void Grow(std::vector<std::uint8_t>& block, unsigned size);

  CAviStream* stream_ = nullptr;
  CAudioConverter* converter_ = nullptr;
  unsigned minDst_ = 0;
  std::uint8_t silence_ = 0;
  int nextSample_ = 0;
  std::vector<std::uint8_t> remainder_;
  unsigned remainderLeft_ = 0;
  unsigned remainderOffset_ = 0;
  std::vector<std::uint8_t> readBuffer_;
};
