/*
 * Converts between vxa file bytes and pixel arrays. Decode reads the header, checks the announced
 * size against width and height, and only then allocates the image and copies or unpacks the body
 * into it. Encode tries to pack first, since the header must record which form was kept and how
 * long it is.
 */
#include "formats/vxa_codec.h"

#include <bit>
#include <cstring>
#include <new>
#include <stdexcept>

#include "formats/lzss.h"

// Pixel words are copied to and from the file as plain bytes, so the host's byte order must match;
// header words go through ReadWord and PutWord, which work on any host.
static_assert(std::endian::native == std::endian::little, "pixels are stored as little-endian words");

namespace vxa {
namespace {

constexpr char kMagic[4] = {'v', 'x', 'a', '\0'};

std::uint32_t ReadWord(const std::uint8_t* p) {
  // The top byte is widened to unsigned first, as shifting 128 or more left by 24 would overflow
  // an int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void PutWord(std::uint8_t* p, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Width and height are set only once the pixels exist, so a failed allocation leaves the image at
// 0 x 0.
bool Allocate(Image& image, const Header& header) {
  try {
    image.pixels.assign(static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height), 0);
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  image.width = header.width;
  image.height = header.height;
  return true;
}

}  // namespace

bool HasMagic(const std::uint8_t* data, std::size_t size) {
  return size >= 4 && std::memcmp(data, kMagic, 4) == 0;
}

bool ReadHeader(const std::uint8_t* data, std::size_t size, Header& header) {
  if (size < kHeaderSize) return false;
  header.width = static_cast<std::int32_t>(ReadWord(data + 4));
  header.height = static_cast<std::int32_t>(ReadWord(data + 8));
  header.compressed = ReadWord(data + 12);
  header.rawSize = ReadWord(data + 16);
  header.dataSize = ReadWord(data + 20);
  return true;
}

int Decode(const std::uint8_t* data, std::size_t size, Image& image) {
  image = Image{};
  Header header;
  if (!ReadHeader(data, size, header)) return kUnreadable;
  if (header.width <= 0 || header.height <= 0) return kNoSurface;
  // Two positive 32-bit sides times 4 stay below 2^64, so this cannot wrap: 65536 x 16384 gives
  // 4294967296, which no 32-bit rawSize can equal.
  const std::uint64_t rawSize = static_cast<std::uint64_t>(header.width) * header.height * 4;
  if (rawSize != header.rawSize) return kUnreadable;  // also catches sizes past 32 bits
  const std::uint8_t* body = data + kHeaderSize;
  const std::size_t bodySize = size - kHeaderSize;
  if (header.compressed == 0) {
    if (bodySize < rawSize) return kUnreadable;
    if (!Allocate(image, header)) return kNoSurface;
    std::memcpy(image.pixels.data(), body, rawSize);
    return kOk;
  }
  // Checked before allocating, so a short body cannot demand a huge image.
  if (rawSize > lzss::MostUnpackedSize(bodySize)) return kCannotUnpack;
  if (!Allocate(image, header)) return kNoSurface;
  // The image already has its full size here, so after a failure callers must go by the result
  // code, not by the dimensions.
  if (!lzss::Unpack(body, bodySize, reinterpret_cast<std::uint8_t*>(image.pixels.data()), rawSize))
    return kCannotUnpack;
  return kOk;
}

std::vector<std::uint8_t> Encode(int width, int height, const std::uint32_t* pixels, bool compress) {
  const std::uint32_t rawSize = static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(height) * 4;
  const auto* raw = reinterpret_cast<const std::uint8_t*>(pixels);
  std::vector<std::uint8_t> packed;
  // Two pixels give a bound of 8 - 8 = 0, which no stream stays under, so they are stored raw. A
  // failed Pack may leave whole groups in packed, hence the choice by isPacked below.
  const bool isPacked = compress && lzss::Pack(raw, rawSize, rawSize - 8u, packed);
  const std::uint32_t dataSize = isPacked ? static_cast<std::uint32_t>(packed.size()) : rawSize;
  std::vector<std::uint8_t> file(kHeaderSize + dataSize);
  std::memcpy(file.data(), kMagic, 4);
  PutWord(&file[4], static_cast<std::uint32_t>(width));
  PutWord(&file[8], static_cast<std::uint32_t>(height));
  PutWord(&file[12], isPacked ? 1 : 0);
  PutWord(&file[16], rawSize);
  PutWord(&file[20], dataSize);
  std::memcpy(file.data() + kHeaderSize, isPacked ? packed.data() : raw, dataSize);
  return file;
}

}  // namespace vxa
