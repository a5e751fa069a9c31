// What the graph needs to know about a RIFF WAVE file before it builds a
// graph for it: the format tag of its "fmt " chunk and where the samples
// of its "data" chunk lie. Pure C++.
#pragma once

#include <cstdint>
#include <string>

struct RiffWaveInfo {
  bool isRiffWave = false;
  int formatTag = -1;          // 1 PCM, 0x55 MPEG layer 3, ...; -1 no fmt chunk
  std::uint32_t bytesPerSecond = 0;  // the fmt chunk's average data rate
  std::uint64_t dataOffset = 0;
  std::uint64_t dataSize = 0;  // clipped to what the file holds
  bool hasData = false;

  bool IsMpegAudio() const { return formatTag == 0x50 || formatTag == 0x55; }
  std::uint32_t firstFrameBitrate = 0;  // bits per second of MPEG audio data
  // The data chunk's play time by the average rate of the fmt chunk, else
  // by the bitrate of the first MPEG audio frame; 0 when unknown.
  std::uint64_t DurationNs() const;
};

RiffWaveInfo ReadRiffWaveInfo(const std::string& path);
