/*
 * Converts BMP files to and from 32-bit pixels with alpha in the top byte, then red, green and
 * blue, top row first. Decoding reads the headers into a Layout, checks depth, size and data
 * length against it, loads a palette for 8 bits or fewer, and then converts row by row. DecodeRow
 * does no bounds checks of its own, so the checks in DecodeBmp must stay ahead of it. Encoding
 * writes one form, 32 bits with colour masks, which the decoder reads back.
 */
#include "kit/surface/bmp_decoder.h"

#include <array>
#include <bit>
#include <cstring>
#include <new>
#include <stdexcept>

#include "kit/surface/picture_size.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;

std::uint32_t Word(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Half(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// A colour channel held in a bit field, scaled to 8 bits.
struct Field {
  std::uint32_t mask = 0;
  int shift = 0;
  int bits = 0;

  // Takes the set bits of the mask as one run. 0xF800 gives shift 11 and 5 bits; 0x3FF00000 has 10
  // bits at shift 20 and becomes 8 bits at shift 22.
  explicit Field(std::uint32_t m = 0) : mask(m) {
    if (m == 0) return;
    shift = std::countr_zero(m);
    bits = std::popcount(m >> shift);
    if (bits > 8) shift += bits - 8, bits = 8;  // keep the top 8 bits
  }
  std::uint32_t Read(std::uint32_t value) const {
    if (bits == 0) return 0;
    const std::uint32_t v = (value >> shift) & ((1u << bits) - 1);
    // Stretches short fields to the full range: in 5 bits, 31 becomes 255 and 16 becomes 131.
    return bits == 8 ? v : v * 255 / ((1u << bits) - 1);
  }
};

struct Layout {
  std::int64_t width = 0, height = 0;  // height < 0: top-down
  int bitCount = 0;
  std::uint32_t compression = kRgb;
  std::uint64_t dataOffset = 0;
  std::size_t paletteOffset = 0, paletteEntries = 0, paletteEntrySize = 4;
  Field red, green, blue, alpha;
  bool hasMasks = false;
};

bool ReadLayout(const std::uint8_t* data, std::size_t size, Layout& layout) {
  // 12 bytes is the smallest info header accepted, so the fixed fields of that form can be read
  // after this check.
  if (size < kFileHeaderSize + 12 || data[0] != 'B' || data[1] != 'M') return false;
  layout.dataOffset = Word(data + 10);
  const std::uint32_t headerSize = Word(data + 14);
  const std::uint8_t* info = data + kFileHeaderSize;
  if (headerSize == 12) {  // the old core header
    layout.width = Half(info + 4);
    layout.height = Half(info + 6);
    layout.bitCount = Half(info + 10);
    layout.paletteEntrySize = 3;
  } else {
    // Covers the whole header, so the field reads below stay inside the data.
    if (headerSize < 40 || size < kFileHeaderSize + headerSize) return false;
    layout.width = static_cast<std::int32_t>(Word(info + 4));
    layout.height = static_cast<std::int32_t>(Word(info + 8));
    layout.bitCount = Half(info + 14);
    layout.compression = Word(info + 16);
    layout.paletteEntries = Word(info + 32);
  }
  layout.paletteOffset = kFileHeaderSize + headerSize;
  if (layout.compression == kBitFields || layout.compression == kAlphaBitFields) {
    const std::size_t maskCount = layout.compression == kAlphaBitFields ? 4 : 3;
    // Offset 54 serves both forms: right after a 40-byte header, or inside a longer one.
    const std::size_t at = kFileHeaderSize + 40;  // masks follow the basic header fields
    if (size < at + 4 * maskCount) return false;
    layout.red = Field(Word(data + at));
    layout.green = Field(Word(data + at + 4));
    layout.blue = Field(Word(data + at + 8));
    // A header of 56 bytes or more has room for the alpha mask, and its size was checked above.
    if (maskCount == 4 || headerSize >= 56) layout.alpha = Field(Word(data + at + 12));
    layout.hasMasks = true;
    // Only here do the masks lie between header and palette and push the palette back.
    if (headerSize == 40) layout.paletteOffset += maskCount * 4;
  } else if (layout.compression != kRgb) {
    return false;
  }
  return true;
}

bool ReadPalette(const std::uint8_t* data, std::size_t size, const Layout& layout, std::vector<std::uint32_t>& palette) {
  std::size_t entries = layout.paletteEntries;
  const std::size_t full = std::size_t{1} << layout.bitCount;
  // A count of 0 stands for the full table, 16 entries at 4 bits.
  if (entries == 0 || entries > full) entries = full;
  if (layout.paletteOffset > size) return false;
  const std::size_t available = (size - layout.paletteOffset) / layout.paletteEntrySize;
  if (available < entries) entries = available;  // missing entries read as black
  // Always full size, so any index a pixel can hold has an entry.
  palette.assign(full, 0);
  for (std::size_t i = 0; i < entries; ++i) {
    const std::uint8_t* p = data + layout.paletteOffset + i * layout.paletteEntrySize;
    palette[i] = p[0] | (p[1] << 8) | (p[2] << 16);
  }
  return true;
}

void DecodeRow(const std::uint8_t* row, const Layout& layout, const std::vector<std::uint32_t>& palette,
               std::uint32_t* out, bool& sawAlpha) {
  const int width = static_cast<int>(layout.width);
  const int bits = layout.bitCount;
  if (bits <= 8) {
    const int perByte = 8 / bits;
    const unsigned mask = (1u << bits) - 1;
    for (int x = 0; x < width; ++x) {
      // The leftmost pixel sits in the highest bits: at 4 bits, byte 0xA3 gives entry 10, then
      // entry 3.
      const int shift = 8 - bits * (x % perByte + 1);
      out[x] = palette[(row[x / perByte] >> shift) & mask];
    }
    return;
  }
  for (int x = 0; x < width; ++x) {
    if (bits == 24) {
      const std::uint8_t* p = row + x * 3;
      out[x] = p[0] | (p[1] << 8) | (p[2] << 16);
      continue;
    }
    const std::uint32_t value = bits == 16 ? Half(row + x * 2) : Word(row + x * 4);
    if (layout.hasMasks) {
      const std::uint32_t a = layout.alpha.Read(value);
      out[x] = layout.blue.Read(value) | (layout.green.Read(value) << 8) | (layout.red.Read(value) << 16) | (a << 24);
      // With masks, having an alpha mask is enough to count as alpha, even if every value is 0.
      sawAlpha |= layout.alpha.mask != 0;
    } else if (bits == 16) {  // 5-5-5
      out[x] = Field(0x1F).Read(value) | (Field(0x3E0).Read(value) << 8) | (Field(0x7C00).Read(value) << 16);
    } else {
      out[x] = value;
      // Without masks the top byte may be mere padding, so it counts as alpha only once some pixel
      // has it nonzero.
      sawAlpha |= (value >> 24) != 0;
    }
  }
}

}  // namespace

bool DecodeBmp(const std::uint8_t* data, std::size_t size, BmpImage& image) {
  image = BmpImage{};
  Layout layout;
  if (!ReadLayout(data, size, layout)) return false;
  const int bits = layout.bitCount;
  // Must come before ReadPalette and DecodeRow, which shift and divide by the depth.
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  if (layout.hasMasks && bits != 16 && bits != 32) return false;
  const bool topDown = layout.height < 0;
  // Held in 64 bits, so even the lowest 32-bit height can be negated.
  const std::int64_t height = topDown ? -layout.height : layout.height;
  if (layout.width <= 0 || height <= 0 || layout.width > kLargestPictureSide || height > kLargestPictureSide)
    return false;
  // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, which take 16 bytes.
  const std::uint64_t rowBytes = (static_cast<std::uint64_t>(layout.width) * bits + 31) / 32 * 4;
  // Divides instead of multiplying, so a large size cannot wrap around; a file too short for its
  // rows is refused.
  if (layout.dataOffset > size || rowBytes > (size - layout.dataOffset) / static_cast<std::uint64_t>(height))
    return false;
  std::vector<std::uint32_t> palette;
  if (bits <= 8 && !ReadPalette(data, size, layout, palette)) return false;
  try {
    image.pixels.assign(static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(height), 0);
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  image.width = static_cast<int>(layout.width);
  image.height = static_cast<int>(height);
  bool sawAlpha = false;
  for (std::int64_t y = 0; y < height; ++y) {
    // Bottom-up files store the last row first: with 3 rows, output row 0 comes from file row 2.
    const std::int64_t fileRow = topDown ? y : height - 1 - y;
    DecodeRow(data + layout.dataOffset + fileRow * rowBytes, layout, palette,
              image.pixels.data() + y * image.width, sawAlpha);
  }
  image.hasAlpha = sawAlpha;
  return true;
}

// The caller's pixels must hold width * height values, top row first.
std::vector<std::uint8_t> EncodeBmp32(int width, int height, const std::uint32_t* pixels) {
  constexpr std::uint32_t kInfoSize = 108;  // with colour masks
  const std::uint32_t offset = kFileHeaderSize + kInfoSize;
  const std::uint32_t imageSize = static_cast<std::uint32_t>(width) * height * 4;
  std::vector<std::uint8_t> file(offset + imageSize, 0);
  // Writes the low byte first, the order in which Word and Half read.
  auto put = [&file](std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  file[0] = 'B', file[1] = 'M';
  put(2, offset + imageSize, 4);
  put(10, offset, 4);
  put(14, kInfoSize, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  // A positive height marks the rows as bottom-up, which is why the copy below reverses them.
  put(22, static_cast<std::uint32_t>(height), 4);
  put(26, 1, 2);
  put(28, 32, 2);
  put(30, kBitFields, 4);
  put(34, imageSize, 4);
  // The four masks go to offset 54, where ReadLayout looks for them. As the alpha mask is not 0,
  // the file decodes with hasAlpha set whatever the pixels hold.
  put(54, 0x00FF0000u, 4);
  put(58, 0x0000FF00u, 4);
  put(62, 0x000000FFu, 4);
  put(66, 0xFF000000u, 4);
  put(70, 0x73524742u, 4);  // "sRGB"
  // Pixels are copied as they lie in memory, which matches the masks on a little-endian machine.
  for (int y = 0; y < height; ++y)
    std::memcpy(&file[offset + static_cast<std::size_t>(height - 1 - y) * width * 4],
                pixels + static_cast<std::size_t>(y) * width, static_cast<std::size_t>(width) * 4);
  return file;
}
