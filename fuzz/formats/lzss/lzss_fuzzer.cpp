// LZSS reader on any stream: the first four bytes say how much to unpack
// (at most 64 KiB), the rest is the stream. Whatever unpacks must also
// survive the writer and read back the same.
#include <cstdint>
#include <cstring>
#include <vector>

#include "formats/lzss.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  std::uint32_t rawSize;
  std::memcpy(&rawSize, data, 4);
  rawSize %= 1u << 16;
  std::vector<std::uint8_t> out(rawSize);
  if (!lzss::Unpack(data + 4, size - 4, out.data(), rawSize)) return 0;
  std::vector<std::uint8_t> packed, back(rawSize);
  if (!lzss::Pack(out.data(), out.size(), UINT32_MAX, packed)) __builtin_trap();
  if (!lzss::Unpack(packed.data(), packed.size(), back.data(), rawSize) || back != out) __builtin_trap();
  return 0;
}
