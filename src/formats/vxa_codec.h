// The vxa image format over byte buffers: a 24-byte little-endian header
// (magic "vxa\0", width, height, compressed, rawSize, dataSize) followed by
// the pixel data, raw or LZSS-packed. Pixels are 0xAARRGGBB, rows top-down.
// The magic is never checked: the file name decides what a file is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vxa {

inline constexpr std::size_t kHeaderSize = 24;

struct Header {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint32_t compressed = 0;  // any non-zero value means packed
  std::uint32_t rawSize = 0;
  std::uint32_t dataSize = 0;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// Read result codes.
enum Result { kOk = 0, kUnreadable = 1, kNoSurface = 2, kCannotUnpack = 3 };

// Whether the data starts with the magic "vxa\0". The player never asks
// (the file name decides); tools that describe a file do.
bool HasMagic(const std::uint8_t* data, std::size_t size);

// False when fewer than kHeaderSize bytes are given.
bool ReadHeader(const std::uint8_t* data, std::size_t size, Header& header);

// Decodes a whole file. A header that lies (rawSize other than
// width x height x 4, a size that overflows, raw data shorter than
// announced) gives kUnreadable; width or height <= 0, or no memory,
// kNoSurface; a packed stream that ends early, kCannotUnpack.
int Decode(const std::uint8_t* data, std::size_t size, Image& image);

// Encodes width x height pixels (both > 0). When compress is asked for,
// the packed form is kept only when it is shorter than rawSize - 8
// (computed unsigned, so a one-pixel image always packs).
std::vector<std::uint8_t> Encode(int width, int height, const std::uint32_t* pixels, bool compress);

}  // namespace vxa
