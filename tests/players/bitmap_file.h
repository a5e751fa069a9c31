// A reader for the 24-bit bitmaps our skin art is written as, so the
// tests can look at the shipped pictures pixel by pixel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, top row first

  std::uint32_t At(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

// False when the file is missing or not an uncompressed 24-bit bitmap.
bool ReadBitmap(const std::string& path, Bitmap& out);
