// The BMP loader: every depth skins use, both row orders, alpha handling,
// and files that are cut short or lie.
#include <gtest/gtest.h>

#include "kit/surface/bmp_decoder.h"
#include "support/bmp_fixture.h"

namespace {

using Pixels = std::vector<std::uint32_t>;

// A 3 x 2 picture: distinct colours, so a swapped row or column shows.
const Pixels kColours = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0x00FFFFFFu, 0x00000000u, 0x00123456u};

TEST(BmpDecoder, ReadsEveryDepthInBothRowOrders) {
  const Pixels indices = {0, 1, 2, 3, 4, 5};
  // The fixture packs the first row, 1 0 1, into the top bits of one byte, 0xA0, so the bit order
  // within a byte is tested too.
  const Pixels mono = {1, 0, 1, 0, 0, 1};
  const Pixels monoColours = {0x00000000u, 0x00FFFFFFu};
  struct Case {
    int bitCount;
    Pixels stored;
    Pixels palette;
    Pixels expected;
  } cases[] = {
      {1, mono, monoColours, {0x00FFFFFFu, 0, 0x00FFFFFFu, 0, 0, 0x00FFFFFFu}},
      {4, indices, kColours, kColours},
      {8, indices, kColours, kColours},
      {24, kColours, {}, kColours},
      {32, kColours, {}, kColours},
  };
  for (const Case& c : cases) {
    for (bool topDown : {false, true}) {
      // A width of 3 forces padding at every depth but 32: at 24 bits, 9 bytes of pixels sit in a
      // 12-byte row. A decoder that ignored it would go wrong from the second stored row on.
      const auto file = bmp_fixture::Make(3, 2, c.bitCount, c.stored, c.palette, topDown);
      BmpImage image;
      ASSERT_TRUE(DecodeBmp(file.data(), file.size(), image)) << c.bitCount;
      EXPECT_EQ(image.width, 3);
      EXPECT_EQ(image.height, 2);
      EXPECT_EQ(image.pixels, c.expected) << c.bitCount << (topDown ? " top-down" : " bottom-up");
      // At 32 bits the fourth byte is 0 in all six pixels, which has to count as unused, not as a
      // fully transparent picture.
      EXPECT_FALSE(image.hasAlpha);
    }
  }
}

TEST(BmpDecoder, ThirtyTwoBitAlphaSurvivesItsOwnWriter) {
  const Pixels pixels = {0x80FF0000u, 0x00000000u, 0xFF0000FFu, 0x01020304u};
  const auto file = EncodeBmp32(2, 2, pixels.data());
  BmpImage image;
  ASSERT_TRUE(DecodeBmp(file.data(), file.size(), image));
  EXPECT_TRUE(image.hasAlpha);
  EXPECT_EQ(image.pixels, pixels);
  const auto plain = bmp_fixture::Make(2, 2, 32, pixels);  // no masks, but a fourth byte in use
  // image still holds the first result, so decoding has to replace its pixels: four are expected,
  // not eight.
  ASSERT_TRUE(DecodeBmp(plain.data(), plain.size(), image));
  EXPECT_TRUE(image.hasAlpha);
  EXPECT_EQ(image.pixels, pixels);
}

TEST(BmpDecoder, IndicesPastThePaletteReadAsBlack) {
  // With two palette entries, index 200 must give 0 instead of whatever follows the palette in the
  // file.
  const auto file = bmp_fixture::Make(2, 1, 8, {1, 200}, {0x00111111u, 0x00222222u});
  BmpImage image;
  ASSERT_TRUE(DecodeBmp(file.data(), file.size(), image));
  EXPECT_EQ(image.pixels, (Pixels{0x00222222u, 0}));
}

TEST(BmpDecoder, BrokenFilesAreRejected) {
  const auto good = bmp_fixture::Make(3, 2, 24, kColours);
  // Changes one little-endian field in a copy, so good stays valid for the next case.
  auto with = [&good](std::size_t at, std::uint32_t value, int bytes) {
    auto f = good;
    bmp_fixture::Put(f, at, value, bytes);
    return f;
  };
  // The file cut by one byte loses only row padding and is still refused. The heights test the
  // arithmetic: 0x7FFFFFFF rows of 12 bytes do not fit in 32 bits, and 0x80000000 is the smallest
  // 32-bit int, which has no positive counterpart to use as a row count.
  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
  } cases[] = {
      {"not a BMP", with(0, 'X', 1)},
      {"pixel data cut short", std::vector<std::uint8_t>(good.begin(), good.end() - 1)},
      {"header cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + 30)},
      {"zero width", with(18, 0, 4)},
      {"run-length compressed", with(30, 1, 4)},
      {"unknown depth", with(28, 7, 2)},
      {"data offset past the end", with(10, 0xFFFFFFF0u, 4)},
      {"huge height", with(22, 0x7FFFFFFFu, 4)},
      {"most negative height", with(22, 0x80000000u, 4)},
  };
  for (const Case& c : cases) {
    BmpImage image;
    EXPECT_FALSE(DecodeBmp(c.file.data(), c.file.size(), image)) << c.what;
  }
}

}  // namespace
