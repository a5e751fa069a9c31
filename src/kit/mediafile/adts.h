// The play time of an ADTS stream (raw AAC, ".aac") by counting its
// frames: each frame header gives the frame's length and the sample rate,
// and every frame holds 1024 samples. The graph's parser knows the length
// only once the stream has played. Pure C++.
#pragma once

#include <cstdint>
#include <string>

struct AdtsInfo {
  bool isAdts = false;  // two frames in a row at the start (after ID3v2 tags)
  int sampleRate = 0;
  std::uint64_t frames = 0;

  std::uint64_t DurationNs() const;
};

AdtsInfo ReadAdtsInfo(const std::string& path);
