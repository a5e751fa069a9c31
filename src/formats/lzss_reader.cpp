// The LZSS reader. The output buffer doubles as the ring: the byte that
// ring position p holds is the last one written there, which sits a fixed
// distance back in the output, or is one of the ring's initial zeros when
// that distance reaches before the start.
#include <cstring>

#include "formats/lzss.h"

namespace lzss {
namespace {

constexpr std::size_t kRingMask = kRingSize - 1;

// Copies length bytes that start `distance` bytes back (1 ... 4096),
// reading zeros before the start of the output.
void CopyReference(std::uint8_t* out, std::size_t position, std::size_t distance, std::size_t length) {
  std::size_t k = 0;
  for (; k < length && position + k < distance; ++k) out[position + k] = 0;
  std::uint8_t* to = out + position + k;
  const std::uint8_t* from = to - distance;
  length -= k;
  if (distance >= length) {
    std::memcpy(to, from, length);
  } else {
    for (std::size_t i = 0; i < length; ++i) to[i] = from[i];  // overlaps what it writes
  }
}

}  // namespace

bool Unpack(const std::uint8_t* in, std::size_t inSize, std::uint8_t* out, std::size_t rawSize) {
  if (rawSize == 0) return false;
  if (rawSize > MostUnpackedSize(inSize)) return false;
  std::size_t inPos = 0;
  std::size_t outPos = 0;
  unsigned flags = 0;
  while (outPos < rawSize) {
    flags >>= 1;
    if ((flags & 0x100) == 0) {
      if (inPos >= inSize) return false;
      flags = in[inPos++] | 0xFF00u;
    }
    if (flags & 1) {
      if (inPos >= inSize) return false;
      out[outPos++] = in[inPos++];
      continue;
    }
    if (inSize - inPos < 2) return false;
    const std::size_t ringPosition = in[inPos] | ((in[inPos + 1] & 0xF0u) << 4);
    std::size_t length = (in[inPos + 1] & 0x0Fu) + kShortestReference;
    inPos += 2;
    const std::size_t writePosition = (kFirstWritePosition + outPos) & kRingMask;
    std::size_t distance = (writePosition - ringPosition) & kRingMask;
    if (distance == 0) distance = kRingSize;
    if (length > rawSize - outPos) length = rawSize - outPos;
    CopyReference(out, outPos, distance, length);
    outPos += length;
  }
  return true;
}

}  // namespace lzss
