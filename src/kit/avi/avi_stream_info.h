// AVISTREAMINFOA: the header of one stream of an AVI file. A stream counts
// time in samples of dwScale / dwRate seconds: one frame of a video
// stream, one sample of the audio stream's own unit (a sample frame of
// PCM, a packet of compressed sound).
#pragma once

#include <cstdint>

constexpr std::uint32_t streamtypeVIDEO = 0x73646976;  // "vids"
constexpr std::uint32_t streamtypeAUDIO = 0x73647561;  // "auds"

struct AVISTREAMINFOA {
  std::uint32_t fccType = 0;
  std::uint32_t fccHandler = 0;  // the codec's four-character code
  std::uint32_t dwScale = 1;
  std::uint32_t dwRate = 0;
  std::int32_t dwStart = 0;
  std::int32_t dwLength = 0;     // in samples; -1 when the file does not tell
  std::uint32_t dwSuggestedBufferSize = 0;
  std::int32_t frameWidth = 0;   // video only
  std::int32_t frameHeight = 0;
};
