/*
 * Loads the whole file into memory, checks the header and that the pixel rows fit, and only then
 * fills the result, turning blue, green, red bytes into 0xRRGGBB values.
 */
#include "bitmap_file.h"

#include <fstream>
#include <iterator>

namespace {

std::uint32_t Read32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (static_cast<std::uint32_t>(d[at + 3]) << 24);
}

}  // namespace

bool ReadBitmap(const std::string& path, Bitmap& out) {
  std::ifstream file(path, std::ios::binary);
  std::vector<std::uint8_t> d((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The 54 bytes cover every fixed offset read below, the highest being 33.
  if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') return false;
  std::uint32_t offset = Read32(d, 10);
  int width = static_cast<int>(Read32(d, 18)), height = static_cast<int>(Read32(d, 22));
  int bits = d[28] | (d[29] << 8);
  if (bits != 24 || Read32(d, 30) != 0 || width <= 0 || height == 0) return false;
  // A positive height means the bottom row is stored first, a negative one the top row.
  bool bottomUp = height > 0;
  if (!bottomUp) height = -height;
  // Stored rows are padded to a multiple of 4 bytes: width 5 gives 15 + 3 = 18, masked down to 16.
  std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  if (offset + rowBytes * height > d.size()) return false;
  out.width = width;
  out.height = height;
  out.rgb.assign(static_cast<std::size_t>(width) * height, 0);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = &d[offset + rowBytes * (bottomUp ? height - 1 - y : y)];
    for (int x = 0; x < width; ++x) out.rgb[y * width + x] = (row[x * 3 + 2] << 16) | (row[x * 3 + 1] << 8) | row[x * 3];
  }
  return true;
}
