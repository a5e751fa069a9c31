// WAVEFORMATEX: the description of a PCM or compressed sound format that
// the sound ring and the AVI audio converter exchange. Field names and
// meanings are those of the RIFF "fmt " chunk.
#pragma once

#include <cstdint>

constexpr std::uint16_t WAVE_FORMAT_PCM = 1;

struct WAVEFORMATEX {
  std::uint16_t wFormatTag = 0;
  std::uint16_t nChannels = 0;
  std::uint32_t nSamplesPerSec = 0;
  std::uint32_t nAvgBytesPerSec = 0;
  std::uint16_t nBlockAlign = 0;
  std::uint16_t wBitsPerSample = 0;
  std::uint16_t cbSize = 0;  // bytes of codec data that follow in the file
};

// A PCM format from its three free parameters, the derived fields filled in.
inline WAVEFORMATEX MakePcmFormat(unsigned channels, unsigned samplesPerSec, unsigned bitsPerSample) {
  WAVEFORMATEX f;
  f.wFormatTag = WAVE_FORMAT_PCM;
  f.nChannels = static_cast<std::uint16_t>(channels);
  f.nSamplesPerSec = samplesPerSec;
  f.wBitsPerSample = static_cast<std::uint16_t>(bitsPerSample);
  f.nBlockAlign = static_cast<std::uint16_t>(channels * bitsPerSample / 8);
  f.nAvgBytesPerSec = samplesPerSec * f.nBlockAlign;
  return f;
}
