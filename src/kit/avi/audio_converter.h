// CAudioConverter: turns a sound stream's compressed bytes into PCM.
//
// The steps follow a block converter: suggest a PCM format for the source,
// open, ask how many bytes one side needs for a number of bytes of the
// other, convert whole source blocks. A converter may hold decoded PCM
// that did not fit the last destination; it comes out first next time, so
// nothing converted is ever dropped. Convert with no source bytes gives
// what is still held and, once nothing is held, 0 bytes: the stream has
// ended. One thread at a time.
#pragma once

#include <cstdint>

#include "kit/directsound/wave_format.h"

enum class StreamSizeFrom { Source, Destination };

class CAudioConverter {
 public:
  virtual ~CAudioConverter() = default;

  // Fills dst with the PCM format to convert to. 0 = a converter exists.
  virtual int Suggest(const WAVEFORMATEX& src, WAVEFORMATEX& dst) = 0;
  virtual int Open(const WAVEFORMATEX& src, const WAVEFORMATEX& dst) = 0;
  virtual void Close() = 0;

  // From Source: the destination bytes that `bytes` source bytes give.
  // From Destination: the source bytes to read for `bytes` destination
  // bytes, less what the converter already holds. 0 = done.
  virtual int StreamSize(unsigned bytes, StreamSizeFrom from, unsigned* result) = 0;

  // Converts src into at most dstLen bytes at dst (whole sample frames).
  // 0 = done; -1 when the converter cannot run at all.
  virtual int Convert(const std::uint8_t* src, unsigned srcLen, std::uint8_t* dst, unsigned dstLen,
                      unsigned* produced) = 0;

  // Forgets everything held (after the stream's read point has moved).
  virtual void Reset() = 0;
};
