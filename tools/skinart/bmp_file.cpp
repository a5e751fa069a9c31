/*
 * Flattens float canvases with straight alpha into 0xRRGGBB pixels and stores them as uncompressed
 * 24-bit BMP files. The picture writers differ in what becomes of transparency: black, the key
 * colour, or two pictures whose difference encodes the alpha. Each fills a pixel array in canvas
 * order and passes it to WriteBmp, which alone deals with headers, row order, padding and the
 * file.
 */
#include "bmp_file.h"

#include <fstream>
#include <vector>

namespace {

constexpr std::uint32_t kPresentationKey = 0xFF00FF;

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

std::uint32_t Pack(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return (r << 16) | (g << 8) | b; }

// Forcing `under` to alpha 1 makes the result fully opaque, so an empty Colour serves as black
// here.
std::uint32_t Opaque(Colour c, Colour under) {
  Colour o = Over(c, WithAlpha(under, 1));
  return Pack(ToByte(o.r), ToByte(o.g), ToByte(o.b));
}

// Keeps art pixels away from the two colours that mean "see-through".
std::uint32_t AvoidReserved(std::uint32_t rgb, std::uint32_t reserved) {
  // Flipping the lowest bit of each channel is barely visible but breaks the exact match: 0x000000
  // becomes 0x010101 and 0x00FF00 becomes 0x01FE01.
  if (rgb == reserved || rgb == kPresentationKey) return rgb ^ 0x010101;
  return rgb;
}

}  // namespace

bool WriteBmp(const std::string& path, int width, int height, const std::uint32_t* rgb) {
  // BMP rows are padded to a multiple of four bytes: a width of 13 needs 39 bytes and takes 40.
  int rowBytes = (width * 3 + 3) & ~3;
  std::vector<std::uint8_t> out;
  out.reserve(54 + rowBytes * height);
  out.push_back('B');
  out.push_back('M');
  Put32(out, 54 + rowBytes * height);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, width);
  Put32(out, height);  // positive: rows bottom-up
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);
  Put32(out, rowBytes * height);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t p = rgb[y * width + x];
      out.push_back(p & 0xFF);
      out.push_back((p >> 8) & 0xFF);
      out.push_back((p >> 16) & 0xFF);
    }
    out.resize(out.size() + rowBytes - width * 3, 0);
  }
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

bool WriteBackground(const std::string& path, const Canvas& art) {
  std::vector<std::uint32_t> rgb(art.Width() * art.Height());
  for (int y = 0; y < art.Height(); ++y) {
    for (int x = 0; x < art.Width(); ++x) {
      Colour c = art.At(x, y);
      // Even the faintest alpha counts as touched: white at alpha 0.001 rounds to 0 over black and
      // is then moved to 0x010101.
      std::uint32_t p = c.a > 0 ? AvoidReserved(Opaque(c, {}), 0) : 0;
      rgb[y * art.Width() + x] = p;
    }
  }
  return WriteBmp(path, art.Width(), art.Height(), rgb.data());
}

bool WriteKeyed(const std::string& path, const Canvas& art, const Canvas& backdrop) {
  std::vector<std::uint32_t> rgb(art.Width() * art.Height());
  for (int y = 0; y < art.Height(); ++y) {
    for (int x = 0; x < art.Width(); ++x) {
      Colour c = art.At(x, y);
      // Alpha below one byte step counts as untouched; blended, it would leave a backdrop-coloured
      // pixel where the key belongs.
      std::uint32_t p = c.a >= 1.0f / 255 ? AvoidReserved(Opaque(c, backdrop.At(x, y)), kKeyColour) : kKeyColour;
      rgb[y * art.Width() + x] = p;
    }
  }
  return WriteBmp(path, art.Width(), art.Height(), rgb.data());
}

bool WriteBlackWhitePair(const std::string& base, const Canvas& art) {
  // Over black a channel shows c * A; over white c * A + (255 - A). The
  // pair differs by exactly 255 - A in every channel, so the alpha made
  // from it is A again, with no rounding drift between the two pictures.
  std::vector<std::uint32_t> black(art.Width() * art.Height()), white(black.size());
  for (int y = 0; y < art.Height(); ++y) {
    for (int x = 0; x < art.Width(); ++x) {
      Colour c = art.At(x, y);
      // Alpha is rounded to a byte first so that both pictures share it. A channel of 200 at alpha
      // 128 gives 100 over black and, with a lift of 127, 227 over white. The black value is at
      // most alpha, so adding the lift stays within 255.
      int alpha = ToByte(c.a);
      auto overBlack = [&](float v) { return (ToByte(v) * alpha + 127) / 255; };
      int r = overBlack(c.r), g = overBlack(c.g), b = overBlack(c.b);
      int lift = 255 - alpha;
      black[y * art.Width() + x] = Pack(r, g, b);
      white[y * art.Width() + x] = Pack(r + lift, g + lift, b + lift);
    }
  }
  return WriteBmp(base + "_b.bmp", art.Width(), art.Height(), black.data()) &&
         WriteBmp(base + "_w.bmp", art.Width(), art.Height(), white.data());
}
