// The LZSS coder of vxa images and version-2 archive entries: a 4096-byte
// ring (initially zero, first write at 4078), matches of 3 to 18 bytes,
// groups of a flag byte (least significant bit first, 1 = literal) and up
// to eight items. A stream carries no length of its own: the reader is
// told how many bytes to produce.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lzss {

inline constexpr int kRingSize = 4096;
inline constexpr int kLongestMatch = 18;
inline constexpr int kShortestReference = 3;
inline constexpr int kFirstWritePosition = kRingSize - kLongestMatch;

// Unpacks exactly rawSize bytes into out (which must hold rawSize bytes),
// stopping even in the middle of a reference. False when rawSize is 0 or
// the stream ends before rawSize bytes came out; input is never read past
// inSize.
bool Unpack(const std::uint8_t* in, std::size_t inSize, std::uint8_t* out, std::size_t rawSize);

// The most bytes a stream of inSize bytes can unpack to (a flag byte and
// eight 18-byte references in 17 bytes). A claim above it is a lie that
// can be rejected before any memory is set aside for it.
inline std::uint64_t MostUnpackedSize(std::uint64_t inSize) { return inSize * 9; }

// Packs size bytes with the tree-searching writer. Gives up (false) as
// soon as the output would reach `bound` bytes; true when the whole
// stream is shorter than `bound`. No input at all is a failure.
bool Pack(const std::uint8_t* in, std::size_t size, std::uint32_t bound, std::vector<std::uint8_t>& out);

}  // namespace lzss
