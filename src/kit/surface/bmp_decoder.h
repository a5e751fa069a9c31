// The BMP picture loader over a byte buffer: 1, 4 and 8 bits with a
// palette, 16, 24 and 32 bits (plain or with bit fields), rows bottom-up
// or top-down. Compressed (RLE) pictures are not read. Pure C++, so the
// fuzzer and the tools use it as the kit does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct BmpImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, rows top-down
  // The file carries alpha (an alpha bit field, or 32-bit pixels with some
  // non-zero fourth byte); otherwise every alpha byte is 0.
  bool hasAlpha = false;
};

// False for anything that is not a readable BMP, including pixel data
// shorter than the header announces and pictures larger than
// kLargestPictureSide on a side; never reads past size.
bool DecodeBmp(const std::uint8_t* data, std::size_t size, BmpImage& image);

// A 32-bit bottom-up BMP with an alpha bit field, which DecodeBmp reads
// back with its alpha.
std::vector<std::uint8_t> EncodeBmp32(int width, int height, const std::uint32_t* pixels);
