// vxa files over byte buffers: the header, raw and packed data, the
// packing bound, and files whose header lies.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "formats/vxa_codec.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the value lowest byte first, whatever the host's byte order. A failed ASSERT_GE returns
// before anything is written out of range, but only from this function; the caller goes on.
void PutWord(Bytes& file, std::size_t at, std::uint32_t value) {
  ASSERT_GE(file.size(), at + 4);
  for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Builds the 24 bytes by hand so that Encode is checked against the layout and not against itself:
// the magic with its terminating zero at 0, then five words at 4, 8, 12, 16 and 20.
Bytes Header(std::int32_t width, std::int32_t height, std::uint32_t compressed, std::uint32_t rawSize,
             std::uint32_t dataSize) {
  Bytes file(24, 0);
  std::memcpy(file.data(), "vxa", 4);
  PutWord(file, 4, static_cast<std::uint32_t>(width));
  PutWord(file, 8, static_cast<std::uint32_t>(height));
  PutWord(file, 12, compressed);
  PutWord(file, 16, rawSize);
  PutWord(file, 20, dataSize);
  return file;
}

// EXPECT_TRUE and not ASSERT_TRUE, because the ASSERT macros return without a value and so cannot
// stand in a function that returns one.
vxa::Header HeaderOf(const Bytes& file) {
  vxa::Header header;
  EXPECT_TRUE(vxa::ReadHeader(file.data(), file.size(), header));
  return header;
}

TEST(VxaCodec, FourPixelsPackIntoTheReferenceStream) {
  const std::vector<std::uint32_t> pixels(4, 0xFF302010u);
  const Bytes file = vxa::Encode(2, 2, pixels.data(), true);
  Bytes expected = Header(2, 2, 1, 16, 7);
  // Flag byte 0x0F announces four literals, the pixel's bytes 10 20 30 FF, and then a pair. EE F9
  // means position 0xEE + 256 * 15 = 4078, where the ring's writing began, and length 9 + 3 = 12.
  // The copy overlaps its own output, and 4 + 12 gives the 16 raw bytes.
  expected.insert(expected.end(), {0x0F, 0x10, 0x20, 0x30, 0xFF, 0xEE, 0xF9});
  EXPECT_EQ(file, expected);
  vxa::Image image;
  ASSERT_EQ(vxa::Decode(file.data(), file.size(), image), vxa::kOk);
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.height, 2);
  EXPECT_EQ(image.pixels, pixels);
}

TEST(VxaCodec, PackingBoundDecidesTheStoredForm) {
  struct Case {
    int width, height;
    bool compress;
    std::uint32_t compressed;
  } cases[] = {
      {1, 1, true, 1},   // bound wraps: always packed
      {2, 1, true, 0},   // bound 0: never packed
      {4, 4, true, 1},   // zeros pack well
      {4, 4, false, 0},  // not asked for
  };
  for (const Case& c : cases) {
    const std::vector<std::uint32_t> pixels(c.width * c.height, 0);
    const Bytes file = vxa::Encode(c.width, c.height, pixels.data(), c.compress);
    const vxa::Header header = HeaderOf(file);
    EXPECT_EQ(header.compressed, c.compressed) << c.width << "x" << c.height;
    EXPECT_EQ(header.rawSize, static_cast<std::uint32_t>(c.width * c.height * 4));
    // Holds for both forms: dataSize counts the bytes actually stored after the header, while
    // rawSize stays width * height * 4.
    EXPECT_EQ(file.size(), 24 + header.dataSize);
    vxa::Image image;
    EXPECT_EQ(vxa::Decode(file.data(), file.size(), image), vxa::kOk);
    EXPECT_EQ(image.pixels, pixels);
  }
}

TEST(VxaCodec, FullyTransparentFourByFourPacksIntoNineBytes) {
  const std::vector<std::uint32_t> pixels(16, 0);
  const Bytes file = vxa::Encode(4, 4, pixels.data(), true);
  // Flag byte 0 means pairs only. They copy 18 bytes from 4060, 18 from 4095, 18 from 17 and 10
  // from 35, together the 64 zero bytes. The first pair reads ring positions 4060 to 4077, before
  // anything was written, so the stream relies on a ring that starts zeroed.
  EXPECT_EQ(Bytes(file.begin() + 24, file.end()), (Bytes{0x00, 0xDC, 0xFF, 0xFF, 0xFF, 0x11, 0x0F, 0x23, 0x07}));
}

TEST(VxaCodec, RandomImagesRoundTripRawAndPacked) {
  // The fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 random(3);
  for (int size : {1, 3, 17, 64}) {
    std::vector<std::uint32_t> noise(size * size), smooth(size * size);
    for (int i = 0; i < size * size; ++i) {
      noise[i] = random();
      // Each row has a single colour, which leaves long repeats for the packer, unlike the noise.
      smooth[i] = 0xFF000000u | ((i / size) * 0x010203u);
    }
    for (const auto* pixels : {&noise, &smooth}) {
      for (bool compress : {false, true}) {
        const Bytes file = vxa::Encode(size, size, pixels->data(), compress);
        vxa::Image image;
        ASSERT_EQ(vxa::Decode(file.data(), file.size(), image), vxa::kOk);
        EXPECT_EQ(image.pixels, *pixels);
      }
    }
    // The smallest image has to stay out of this check: 1x1 is packed whatever it holds.
    if (size >= 17) {  // random data is stored raw even when packing is asked for
      const vxa::Header header = HeaderOf(vxa::Encode(size, size, noise.data(), true));
      EXPECT_EQ(header.compressed, 0u);
      EXPECT_EQ(header.dataSize, header.rawSize);
    }
  }
}

TEST(VxaCodec, MagicIsNotConsultedAndAnyNonZeroMeansPacked) {
  const std::vector<std::uint32_t> pixels(4, 0xFF302010u);
  Bytes file = vxa::Encode(2, 2, pixels.data(), true);
  std::memcpy(file.data(), "BM\x01\x02", 4);
  PutWord(file, 12, 7);
  PutWord(file, 20, 12345);  // dataSize is not read
  vxa::Image image;
  EXPECT_EQ(vxa::Decode(file.data(), file.size(), image), vxa::kOk);
  EXPECT_EQ(image.pixels, pixels);
}

TEST(VxaCodec, LyingOrTruncatedFilesAreRejected) {
  const std::vector<std::uint32_t> pixels(4, 0xFF302010u);
  const Bytes packed = vxa::Encode(2, 2, pixels.data(), true);
  const Bytes raw = vxa::Encode(2, 2, pixels.data(), false);
  // The file is taken by value, so each call changes a copy, and calls can be nested to alter
  // several words.
  auto with = [](Bytes file, std::size_t at, std::uint32_t value) {
    PutWord(file, at, value);
    return file;
  };
  // Zero width gives kNoSurface though rawSize no longer fits either, so dimensions are judged
  // before sizes. 0x10000 x 0x10000 x 4 is 2^34, whose low 32 bits are 0 and would match the
  // rawSize of 0 in 32-bit arithmetic. 30000 x 30000 x 4 = 3,600,000,000 does fit 32 bits, so that
  // header is consistent and only the seven-byte stream, which runs out early, gives it away.
  struct Case {
    const char* what;
    Bytes file;
    int result;
  } cases[] = {
      {"shorter than a header", Bytes(raw.begin(), raw.begin() + 23), vxa::kUnreadable},
      {"zero width", with(raw, 4, 0), vxa::kNoSurface},
      {"negative height", with(raw, 8, 0xFFFFFFFFu), vxa::kNoSurface},
      {"rawSize not width x height x 4", with(raw, 16, 12), vxa::kUnreadable},
      {"rawSize of a larger image", with(raw, 16, 20), vxa::kUnreadable},
      {"size past 32 bits", with(with(with(raw, 4, 0x10000), 8, 0x10000), 16, 0), vxa::kUnreadable},
      {"raw data cut short", Bytes(raw.begin(), raw.end() - 1), vxa::kUnreadable},
      {"packed data cut short", Bytes(packed.begin(), packed.end() - 1), vxa::kCannotUnpack},
      {"packed stream of a huge image", with(with(with(packed, 4, 30000), 8, 30000), 16, 30000u * 30000u * 4u),
       vxa::kCannotUnpack},
  };
  for (const Case& c : cases) {
    vxa::Image image;
    EXPECT_EQ(vxa::Decode(c.file.data(), c.file.size(), image), c.result) << c.what;
  }
}

}  // namespace
