// The LZSS reader exactly as the format describes it, ring buffer and all:
// slow and obviously right, the reference for the fast reader.
#pragma once

#include <cstdint>
#include <vector>

namespace ring_reader {

inline bool Read(const std::vector<std::uint8_t>& in, std::size_t rawSize, std::vector<std::uint8_t>& out) {
  std::uint8_t ring[4096] = {};
  std::size_t r = 4078, inPos = 0;
  unsigned flags = 0;
  out.clear();
  while (out.size() < rawSize) {
    flags >>= 1;
    if ((flags & 0x100) == 0) {
      if (inPos >= in.size()) return false;
      flags = in[inPos++] | 0xFF00u;
    }
    if (flags & 1) {
      if (inPos >= in.size()) return false;
      out.push_back(ring[r] = in[inPos++]);
      r = (r + 1) % 4096;
      continue;
    }
    if (inPos + 2 > in.size()) return false;
    const std::size_t position = in[inPos] + 256 * (in[inPos + 1] >> 4), length = (in[inPos + 1] & 15) + 3;
    inPos += 2;
    for (std::size_t k = 0; k < length && out.size() < rawSize; ++k) {
      out.push_back(ring[r] = ring[(position + k) % 4096]);
      r = (r + 1) % 4096;
    }
  }
  return true;
}

}  // namespace ring_reader
