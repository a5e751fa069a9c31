// Builds small BMP files of any depth the loader reads, for the tests and
// the fuzzer's seeds: 40-byte header, palette for 8 bits and less.
#pragma once

#include <cstdint>
#include <vector>

namespace bmp_fixture {

inline void Put(std::vector<std::uint8_t>& f, std::size_t at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) f[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// pixels: palette indices for bitCount <= 8, else 0xAARRGGBB values;
// rows top-down. The file stores them bottom-up unless topDown.
inline std::vector<std::uint8_t> Make(int width, int height, int bitCount, const std::vector<std::uint32_t>& pixels,
                                      const std::vector<std::uint32_t>& palette = {}, bool topDown = false) {
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
  const std::size_t paletteBytes = bitCount <= 8 ? palette.size() * 4 : 0;
  const std::size_t offset = 54 + paletteBytes;
  std::vector<std::uint8_t> f(offset + rowBytes * height, 0);
  f[0] = 'B', f[1] = 'M';
  Put(f, 2, static_cast<std::uint32_t>(f.size()), 4);
  Put(f, 10, static_cast<std::uint32_t>(offset), 4);
  Put(f, 14, 40, 4);
  Put(f, 18, static_cast<std::uint32_t>(width), 4);
  Put(f, 22, static_cast<std::uint32_t>(topDown ? -height : height), 4);
  Put(f, 26, 1, 2);
  Put(f, 28, static_cast<std::uint32_t>(bitCount), 2);
  Put(f, 46, bitCount <= 8 ? static_cast<std::uint32_t>(palette.size()) : 0, 4);
  for (std::size_t i = 0; i < paletteBytes / 4; ++i) Put(f, 54 + i * 4, palette[i] & 0xFFFFFF, 4);
  for (int y = 0; y < height; ++y) {
    const std::size_t row = offset + (topDown ? y : height - 1 - y) * rowBytes;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t v = pixels[static_cast<std::size_t>(y) * width + x];
      if (bitCount == 24) {
        Put(f, row + x * 3, v, 3);
      } else if (bitCount == 32) {
        Put(f, row + x * 4, v, 4);
      } else {
        const int perByte = 8 / bitCount;
        f[row + x / perByte] |= static_cast<std::uint8_t>(v << (8 - bitCount * (x % perByte + 1)));
      }
    }
  }
  return f;
}

}  // namespace bmp_fixture
