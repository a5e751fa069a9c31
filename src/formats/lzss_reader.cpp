// The LZSS reader. The output buffer doubles as the ring: the byte that
// ring position p holds is the last one written there, which sits a fixed
// distance back in the output, or is one of the ring's initial zeros when
// that distance reaches before the start.
//
// Whole groups with room to spare in both buffers take a fast path that
// checks no bounds per item and copies references in 8-byte steps (which
// may write a few bytes past the reference; later output overwrites them).
#include <cstring>

#include "formats/lzss.h"

namespace lzss {
namespace {

constexpr std::size_t kRingMask = kRingSize - 1;
constexpr std::size_t kGroupInput = 17;                       // a flag byte and eight references
constexpr std::size_t kGroupOutput = 8 * kLongestMatch + 8;   // eight references and the overshoot

class CUnpacker {
 public:
  CUnpacker(const std::uint8_t* in, std::size_t inSize, std::uint8_t* out, std::size_t rawSize)
      : in_(in), inSize_(inSize), out_(out), rawSize_(rawSize) {}

  bool Run() {
    while (outPos_ < rawSize_) {
      if (inSize_ - inPos_ >= kGroupInput && rawSize_ - outPos_ >= kGroupOutput) {
        FastGroup();
        continue;
      }
      if (!CheckedGroup()) return false;
    }
    return true;
  }

 private:
  std::size_t Distance(const std::uint8_t* item) const {
    const std::size_t ringPosition = item[0] | ((item[1] & 0xF0u) << 4);
    const std::size_t writePosition = (kFirstWritePosition + outPos_) & kRingMask;
    const std::size_t distance = (writePosition - ringPosition) & kRingMask;
    return distance == 0 ? kRingSize : distance;
  }

  void FastGroup() {
    const unsigned flags = in_[inPos_++];
    for (int item = 0; item < 8; ++item) {
      if (flags & (1u << item)) {
        out_[outPos_++] = in_[inPos_++];
        continue;
      }
      const std::size_t distance = Distance(in_ + inPos_);
      const std::size_t length = (in_[inPos_ + 1] & 0x0Fu) + kShortestReference;
      inPos_ += 2;
      if (distance >= 8 && distance <= outPos_) {
        std::uint8_t* to = out_ + outPos_;
        for (std::size_t k = 0; k < length; k += 8) std::memcpy(to + k, to + k - distance, 8);
      } else {
        CopyReference(distance, length);
      }
      outPos_ += length;
    }
  }

  // One group, every byte checked; stops at rawSize even inside a reference.
  bool CheckedGroup() {
    if (inPos_ >= inSize_) return false;
    const unsigned flags = in_[inPos_++];
    for (int item = 0; item < 8 && outPos_ < rawSize_; ++item) {
      if (flags & (1u << item)) {
        if (inPos_ >= inSize_) return false;
        out_[outPos_++] = in_[inPos_++];
        continue;
      }
      if (inSize_ - inPos_ < 2) return false;
      const std::size_t distance = Distance(in_ + inPos_);
      std::size_t length = (in_[inPos_ + 1] & 0x0Fu) + kShortestReference;
      inPos_ += 2;
      if (length > rawSize_ - outPos_) length = rawSize_ - outPos_;
      CopyReference(distance, length);
      outPos_ += length;
    }
    return true;
  }

  // Byte by byte: zeros before the start of the output, and overlapping
  // copies that repeat what they have just written.
  void CopyReference(std::size_t distance, std::size_t length) {
    for (std::size_t k = outPos_; k < outPos_ + length; ++k) out_[k] = k < distance ? 0 : out_[k - distance];
  }

  const std::uint8_t* in_;
  std::size_t inSize_;
  std::uint8_t* out_;
  std::size_t rawSize_;
  std::size_t inPos_ = 0;
  std::size_t outPos_ = 0;
};

}  // namespace

bool Unpack(const std::uint8_t* in, std::size_t inSize, std::uint8_t* out, std::size_t rawSize) {
  if (rawSize == 0) return false;
  if (rawSize > MostUnpackedSize(inSize)) return false;
  return CUnpacker(in, inSize, out, rawSize).Run();
}

}  // namespace lzss
