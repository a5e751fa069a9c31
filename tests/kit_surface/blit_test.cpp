// CDIB32's blits on a 10 x 10 target, checked pixel by pixel: plain,
// colour-key and alpha copies, clipping at every edge, and stretching.
#include <gtest/gtest.h>

#include "kit/surface/dib32.h"
#include "kit/surface/pixel_rows.h"

namespace {

constexpr std::uint32_t kBack = 0x00101010u;

CDIB32 Target() {
  CDIB32 target;
  EXPECT_EQ(target.CreateSurface(10, 10), 0);
  target.Clear(kBack);
  return target;
}

// A 3 x 3 source whose pixel (x, y) is 0xFF0000yx, with the key at (1, 1).
CDIB32 Source() {
  CDIB32 source;
  EXPECT_EQ(source.CreateSurface(3, 3), 0);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) source.SetPixel(x, y, 0xFF000000u | (y << 4) | x);
  source.SetColorKeyAt(1, 1);
  return source;
}

std::uint32_t SourcePixel(int x, int y) { return 0xFF000000u | (y << 4) | x; }

// Counts target pixels that differ from the background.
int Changed(const CDIB32& target) {
  int n = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) n += target.GetPixel(x, y) != kBack;
  return n;
}

TEST(Blit, CreateRefusesEmptySizes) {
  CDIB32 surface;
  EXPECT_EQ(surface.CreateSurface(0, 5), -1);
  EXPECT_EQ(surface.CreateSurface(5, -1), -1);
  EXPECT_TRUE(surface.IsEmpty());
  EXPECT_EQ(surface.CreateSurface(2, 3), 0);
  EXPECT_EQ(surface.GetPitch(), 8);
  EXPECT_EQ(surface.GetPixel(1, 2), 0u);
  EXPECT_EQ(surface.GetPixel(2, 0), 0u);  // outside
}

TEST(Blit, FillRectClipsToTheSurface) {
  CDIB32 target = Target();
  target.FillRect({-5, 8, 2, 20}, 0xABCDEFu);
  EXPECT_EQ(Changed(target), 4);
  EXPECT_EQ(target.GetPixel(0, 8), 0xABCDEFu);
  EXPECT_EQ(target.GetPixel(1, 9), 0xABCDEFu);
  EXPECT_EQ(target.GetPixel(2, 9), kBack);
}

TEST(Blit, PlainCopyAndColourKeyCopy) {
  CDIB32 plain = Target(), keyed = Target();
  const CDIB32 source = Source();
  plain.BltFast(source, 4, 5);
  keyed.BltKeyed(source, 4, 5);
  EXPECT_EQ(Changed(plain), 9);
  EXPECT_EQ(Changed(keyed), 8);
  EXPECT_EQ(plain.GetPixel(5, 6), SourcePixel(1, 1));
  EXPECT_EQ(keyed.GetPixel(5, 6), kBack);
  EXPECT_EQ(keyed.GetPixel(6, 7), SourcePixel(2, 2));
  EXPECT_EQ(keyed.GetPixel(3, 5), kBack);
}

TEST(Blit, EveryBlitClipsAtEveryEdge) {
  CDIB32 source = Source();
  source.SetColorKey(0x12345678u);  // no pixel is keyed and all are opaque: every blit copies all
  struct Case {
    const char* edge;
    int x, y;
    int changed;
    int tx, ty, sx, sy;  // one target pixel and the source pixel it shows
  } cases[] = {
      {"left", -2, 4, 3, 0, 4, 2, 0},    {"top", 4, -1, 6, 4, 0, 0, 1},  {"right", 8, 4, 6, 9, 5, 1, 1},
      {"bottom", 4, 9, 3, 6, 9, 2, 0},   {"top-left corner", -2, -2, 1, 0, 0, 2, 2},
      {"bottom-right corner", 9, 9, 1, 9, 9, 0, 0},
  };
  using Blit = void (CDIB32::*)(const CDIB32&, int, int, const RECT*);
  for (Blit blit : {&CDIB32::BltFast, &CDIB32::BltKeyed, &CDIB32::BltAlpha}) {
    for (const Case& c : cases) {
      CDIB32 target = Target();
      (target.*blit)(source, c.x, c.y, nullptr);
      EXPECT_EQ(Changed(target), c.changed) << c.edge;
      EXPECT_EQ(target.GetPixel(c.tx, c.ty), SourcePixel(c.sx, c.sy)) << c.edge;
    }
    for (auto [x, y] : {std::pair{-3, 0}, {10, 0}, {0, -3}, {0, 10}, {-2000000000, 5}, {2000000000, 2000000000}}) {
      CDIB32 target = Target();
      (target.*blit)(source, x, y, nullptr);
      EXPECT_EQ(Changed(target), 0) << x << "," << y;
    }
  }
}

TEST(Blit, SourceRectangleIsCutToTheSource) {
  const CDIB32 source = Source();
  CDIB32 target = Target();
  const RECT beyond{1, -1, 5, 2};  // the row above and the columns past it do not exist
  target.BltFast(source, 3, 3, &beyond);
  EXPECT_EQ(Changed(target), 4);
  EXPECT_EQ(target.GetPixel(3, 4), SourcePixel(1, 0));
  EXPECT_EQ(target.GetPixel(4, 5), SourcePixel(2, 1));
  const RECT empty{2, 2, 2, 3};
  target.BltFast(source, 0, 0, &empty);
  EXPECT_EQ(Changed(target), 4);
}

TEST(Blit, AlphaBlendArithmetic) {
  const std::uint32_t dst = 0x7F40C0FFu;  // alpha 7F, red 40, green C0, blue FF
  const std::uint8_t s[3] = {0x20, 0x90, 0xFF};  // blue, green, red of the source
  const std::uint8_t d[3] = {0xFF, 0xC0, 0x40};
  for (std::uint32_t a : {0u, 1u, 128u, 254u, 255u}) {
    const std::uint32_t src = (a << 24) | 0x00FF9020u;
    std::uint32_t expected;
    if (a == 255) {
      expected = src;
    } else if (a == 0) {
      expected = dst;
    } else {
      expected = dst & 0xFF000000u;
      for (int c = 0; c < 3; ++c) expected |= (s[c] * a / 256 + d[c] * (255 - a) / 256) << (8 * c);
    }
    // Seven pixels: the vector body and the scalar tail both run.
    std::vector<std::uint32_t> row(7, dst), from(7, src);
    pixel_rows::BlendAlpha(row.data(), from.data(), row.size());
    for (std::uint32_t pixel : row) EXPECT_EQ(pixel, expected) << "alpha " << a;
  }
  // A = 128 worked by hand: blue 0x20*128/256 + 0xFF*127/256 = 16 + 126.
  EXPECT_EQ(pixel_rows::BlendPixel(dst, 0x80FF9020u), 0x7F9EA78Eu);
}

TEST(Blit, AutomaticBlitFollowsHasAlpha) {
  CDIB32 source;
  source.CreateSurface(2, 1);
  source.SetPixel(0, 0, 0x00FFFFFFu);  // alpha 0: invisible when blended
  source.SetPixel(1, 0, 0xFF00FF00u);
  source.SetColorKey(0xFF00FF00u);
  CDIB32 keyed = Target(), blended = Target();
  keyed.Blt(source, 0, 0);
  source.SetHasAlpha(true);
  blended.Blt(source, 0, 0);
  EXPECT_EQ(keyed.GetPixel(0, 0), 0x00FFFFFFu);
  EXPECT_EQ(keyed.GetPixel(1, 0), kBack);
  EXPECT_EQ(blended.GetPixel(0, 0), kBack);
  EXPECT_EQ(blended.GetPixel(1, 0), 0xFF00FF00u);
}

TEST(Blit, EmptySourceDrawsNothing) {
  CDIB32 target = Target();
  const CDIB32 empty;
  target.Blt(empty, 0, 0);
  target.BltFast(empty, 0, 0);
  target.BltStretch(empty, {0, 0, 10, 10});
  EXPECT_EQ(Changed(target), 0);
}

TEST(Blit, StretchPicksNearestPixels) {
  const CDIB32 source = Source();
  CDIB32 target = Target();
  target.BltStretch(source, {0, 0, 6, 6});  // each source pixel becomes 2 x 2
  EXPECT_EQ(Changed(target), 36);
  EXPECT_EQ(target.GetPixel(0, 0), SourcePixel(0, 0));
  EXPECT_EQ(target.GetPixel(3, 1), SourcePixel(1, 0));
  EXPECT_EQ(target.GetPixel(5, 5), SourcePixel(2, 2));
  EXPECT_EQ(target.GetPixel(6, 0), kBack);
  CDIB32 clipped = Target();
  clipped.BltStretch(source, {-3, 7, 3, 13});  // half off the left and the bottom
  EXPECT_EQ(Changed(clipped), 9);
  EXPECT_EQ(clipped.GetPixel(0, 7), SourcePixel(1, 0));
  EXPECT_EQ(clipped.GetPixel(2, 9), SourcePixel(2, 1));
  CDIB32 shrunk = Target();
  const RECT part{1, 1, 3, 3};
  shrunk.BltStretch(source, {0, 0, 1, 1}, &part);
  EXPECT_EQ(shrunk.GetPixel(0, 0), SourcePixel(1, 1));
}

}  // namespace
