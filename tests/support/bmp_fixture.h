// The tests' one BMP writer: small files of any depth the loader reads
// (40-byte header, a palette for 8 bits and less), and 24-bit pictures
// drawn in solid rectangles for the test skins.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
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

// A picture of 0x00RRGGBB pixels, top row first, painted in rectangles.
struct TestPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  TestPicture(int w, int h, std::uint32_t colour) : width(w), height(h), pixels(w * h, colour) {}
  void Fill(int left, int top, int w, int h, std::uint32_t colour) {
    for (int y = top; y < top + h; ++y)
      for (int x = left; x < left + w; ++x) pixels[y * width + x] = colour;
  }
  void Set(int x, int y, std::uint32_t colour) { pixels[y * width + x] = colour; }
};

// Writes the picture as a 24-bit BMP file.
inline void WriteBmp(const std::string& file, const TestPicture& picture) {
  const auto bytes = bmp_fixture::Make(picture.width, picture.height, 24, picture.pixels);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
