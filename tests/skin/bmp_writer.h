// Writes 24-bit BMP pictures for the test skins (pixels 0x00RRGGBB, rows
// top-down in memory, bottom-up in the file as the format wants).
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// Pixels are stored row by row, so (x, y) is at y * width + x; neither Fill nor Set clips, and
// callers must stay inside the picture.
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

inline void WriteBmp(const std::string& file, const TestPicture& picture) {
  // BMP rows are padded to a multiple of four bytes: a width of 5 gives 15, rounded up to 16. The
  // padding stays zero from the vector's initial fill.
  const int rowBytes = (picture.width * 3 + 3) & ~3;
  const std::uint32_t dataSize = rowBytes * picture.height;
  std::vector<std::uint8_t> out(54 + dataSize, 0);
  // Writes the lowest byte first, as BMP requires, whatever the host's byte order.
  auto put32 = [&out](int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, 54 + dataSize);
  put32(10, 54);
  put32(14, 40);
  put32(18, picture.width);
  put32(22, picture.height);
  out[26] = 1;
  out[28] = 24;
  put32(34, dataSize);
  for (int y = 0; y < picture.height; ++y) {
    // Row 0 goes last: with a height of 4 it starts three rows past the 54 header bytes.
    std::uint8_t* row = &out[54 + (picture.height - 1 - y) * rowBytes];
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t c = picture.pixels[y * picture.width + x];
      // The file stores blue, green, red.
      row[x * 3] = c & 0xFF;
      row[x * 3 + 1] = (c >> 8) & 0xFF;
      row[x * 3 + 2] = (c >> 16) & 0xFF;
    }
  }
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), out.size());
}
