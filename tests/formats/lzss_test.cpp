// The LZSS coder: the two reference streams, the writer's bound, the
// reader's stopping rule and its refusal to read past a short stream.
#include <gtest/gtest.h>

#include <random>

#include "formats/lzss.h"
#include "formats/ring_reader.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Unpacked(const Bytes& packed, std::size_t rawSize, bool* ok = nullptr) {
  Bytes out(rawSize, 0xCC);
  const bool result = lzss::Unpack(packed.data(), packed.size(), out.data(), rawSize);
  if (ok) *ok = result;
  return out;
}

// Four pixels of blue 10, green 20, red 30, alpha FF.
Bytes FourPixels() {
  return {0x10, 0x20, 0x30, 0xFF, 0x10, 0x20, 0x30, 0xFF, 0x10, 0x20, 0x30, 0xFF, 0x10, 0x20, 0x30, 0xFF};
}

TEST(Lzss, ReferenceStreamsComeOutBitForBit) {
  struct Case {
    Bytes raw;
    Bytes packed;
  } cases[] = {
      {FourPixels(), {0x0F, 0x10, 0x20, 0x30, 0xFF, 0xEE, 0xF9}},
      {Bytes(64, 0), {0x00, 0xDC, 0xFF, 0xFF, 0xFF, 0x11, 0x0F, 0x23, 0x07}},
  };
  for (const Case& c : cases) {
    Bytes packed;
    ASSERT_TRUE(lzss::Pack(c.raw.data(), c.raw.size(), static_cast<std::uint32_t>(c.raw.size() - 8), packed));
    EXPECT_EQ(packed, c.packed);
    bool ok = false;
    EXPECT_EQ(Unpacked(c.packed, c.raw.size(), &ok), c.raw);
    EXPECT_TRUE(ok);
  }
}

TEST(Lzss, WriterGivesUpAtTheBound) {
  const Bytes raw = FourPixels();
  Bytes packed;
  EXPECT_TRUE(lzss::Pack(raw.data(), raw.size(), 8, packed));   // 7 < 8
  EXPECT_FALSE(lzss::Pack(raw.data(), raw.size(), 7, packed));  // 7 reaches 7
  const Bytes onePixel = {1, 2, 3, 4};
  EXPECT_TRUE(lzss::Pack(onePixel.data(), 4, 4u - 8u, packed));  // wrapped bound
  EXPECT_FALSE(lzss::Pack(onePixel.data(), 4, 0, packed));
  EXPECT_FALSE(lzss::Pack(onePixel.data(), 0, 100, packed));  // no input at all
}

TEST(Lzss, ReaderStopsInsideAReference) {
  // A reference of length 12 into four literals, cut after 6 bytes.
  const Bytes packed = {0x0F, 0x10, 0x20, 0x30, 0xFF, 0xEE, 0xF9};
  Bytes out(10, 0xCC);
  ASSERT_TRUE(lzss::Unpack(packed.data(), packed.size(), out.data(), 6));
  EXPECT_EQ(out, (Bytes{0x10, 0x20, 0x30, 0xFF, 0x10, 0x20, 0xCC, 0xCC, 0xCC, 0xCC}));
}

TEST(Lzss, ReaderRejectsShortOrEmptyStreams) {
  const Bytes packed = {0x0F, 0x10, 0x20, 0x30, 0xFF, 0xEE, 0xF9};
  struct Case {
    Bytes stream;
    std::size_t rawSize;
  } cases[] = {
      {packed, 0},                                   // nothing to produce
      {packed, 17},                                  // one byte more than it holds
      {Bytes(packed.begin(), packed.end() - 1), 16},  // a reference cut in half
      {Bytes(packed.begin(), packed.begin() + 3), 4},  // literals missing
      {{}, 1},                                       // no flag byte
      {{0xFF}, 1},                                   // a flag byte only
  };
  for (const Case& c : cases) {
    bool ok = true;
    Unpacked(c.stream, c.rawSize, &ok);
    EXPECT_FALSE(ok) << c.stream.size() << " bytes for " << c.rawSize;
  }
}

TEST(Lzss, ReferencesReachTheInitialZerosAndTheWholeRing) {
  // Position 0 at the start reads the zero-filled ring; a literal followed
  // by a reference to its own ring slot repeats it (distance 1).
  const Bytes packed = {0x02, 0x00, 0x00, 0x41, 0xF1, 0xF2};
  bool ok = false;
  const Bytes out = Unpacked(packed, 3 + 1 + 5, &ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(out, (Bytes{0, 0, 0, 'A', 'A', 'A', 'A', 'A', 'A'}));
}

TEST(Lzss, AnyStreamReadsAsTheRingReaderReadsIt) {
  std::mt19937 random(11);
  int complete = 0;
  for (int round = 0; round < 300; ++round) {
    // Random streams: references near and far, into zeros and overlapping.
    Bytes stream(random() % 3000);
    for (auto& b : stream) b = static_cast<std::uint8_t>(random());
    if (round % 3 == 0)
      for (std::size_t i = 1; i < stream.size(); i += 2) stream[i] = static_cast<std::uint8_t>(0xF0 | (stream[i] & 0x0F));
    const std::size_t rawSize = 1 + random() % 20000;
    Bytes expected, actual(rawSize);
    const bool expectedOk = ring_reader::Read(stream, rawSize, expected);
    const bool ok = lzss::Unpack(stream.data(), stream.size(), actual.data(), rawSize);
    ASSERT_EQ(ok, expectedOk) << "round " << round;
    if (ok) {
      ASSERT_EQ(actual, expected) << "round " << round;
      ++complete;
    }
  }
  EXPECT_GT(complete, 50) << "too few streams were long enough to compare";
}

TEST(Lzss, RoundTripsAreExact) {
  std::mt19937 random(7);
  for (std::size_t size : {1u, 2u, 17u, 18u, 19u, 4095u, 4096u, 4097u, 70000u}) {
    for (int kind = 0; kind < 3; ++kind) {
      Bytes raw(size);
      for (std::size_t i = 0; i < size; ++i)
        raw[i] = kind == 0 ? static_cast<std::uint8_t>(random()) : kind == 1 ? static_cast<std::uint8_t>(i / 37 % 5)
                                                                             : static_cast<std::uint8_t>(random() % 3);
      Bytes packed;
      ASSERT_TRUE(lzss::Pack(raw.data(), raw.size(), UINT32_MAX, packed));
      bool ok = false;
      EXPECT_EQ(Unpacked(packed, size, &ok), raw) << size << " kind " << kind;
      EXPECT_TRUE(ok);
    }
  }
}

}  // namespace
