// The scramble substitution and the alpha-from-a-pair rules.
#include <gtest/gtest.h>

#include <set>

#include "formats/alpha_pair.h"
#include "formats/scramble.h"

namespace {

TEST(Scramble, SubstitutionIsOneToOneAndUndoneExactly) {
  std::set<int> images;
  for (int b = 0; b < 256; ++b) {
    const auto plain = static_cast<std::uint8_t>(b);
    // Unscrambling alone would not prove the mapping one-to-one over all bytes; 256 distinct
    // images of 256 inputs do.
    images.insert(scramble::ScrambleByte(plain));
    EXPECT_EQ(scramble::UnscrambleByte(scramble::ScrambleByte(plain)), plain);
  }
  EXPECT_EQ(images.size(), 256u);
  EXPECT_EQ(scramble::ScrambleByte(0), 0x5A);  // the table in docs/archives.md starts so
}

TEST(Scramble, OnlyMarkedContentIsUnscrambled) {
  const std::vector<std::uint8_t> plain = {'h', 'e', 'l', 'l', 'o', 0, 255};
  std::vector<std::uint8_t> content = scramble::Scramble(plain.data(), plain.size());
  // The four extra bytes are the marker that tells UnscrambleIfMarked the content is scrambled.
  ASSERT_EQ(content.size(), plain.size() + 4);
  EXPECT_TRUE(scramble::UnscrambleIfMarked(content));
  EXPECT_EQ(content, plain);
  // A second call finds no marker, reports false and leaves the restored bytes alone.
  EXPECT_FALSE(scramble::UnscrambleIfMarked(content));
  EXPECT_EQ(content, plain);
  // A marker with nothing after it still counts as marked and leaves empty content, while three of
  // its four bytes do not.
  std::vector<std::uint8_t> markerOnly = {'R', 'P', 'K', '1'};
  EXPECT_TRUE(scramble::UnscrambleIfMarked(markerOnly));
  EXPECT_TRUE(markerOnly.empty());
  std::vector<std::uint8_t> almost = {'R', 'P', 'K'};
  EXPECT_FALSE(scramble::UnscrambleIfMarked(almost));
}

// Alpha is 255 - (white - black): for 128 and 192 that is 255 - 64 = 191. For 10 and 5 it is 260,
// which the menu rule cuts to a byte, 260 - 256 = 4, and the automatic rule reports unchanged as
// out of range.
TEST(AlphaPair, RulesAgreeWhereWhiteIsBrighter) {
  struct Case {
    std::uint8_t black, white;
    int menu, automatic;
  } cases[] = {
      {77, 77, 255, 255},  // opaque
      {0, 255, 0, 0},      // fully transparent
      {128, 192, 191, 191},
      {10, 5, 4, 260},  // brighter over black: wraps, or rejects the image
  };
  for (const Case& c : cases) {
    EXPECT_EQ(alpha_pair::MenuAlpha(c.black, c.white), c.menu);
    EXPECT_EQ(alpha_pair::AutomaticAlpha(c.black, c.white), c.automatic);
  }
}

TEST(AlphaPair, ComposeKeepsBlackColourAndCountsOnlyBlue) {
  const std::uint32_t black[] = {0x00112280u, 0x00FFFFFFu};
  const std::uint32_t white[] = {0x00EEEEC0u, 0x000000FFu};  // red and green differ freely
  std::uint32_t out[2] = {};
  ASSERT_TRUE(alpha_pair::Compose(black, white, 2, alpha_pair::Rule::kAutomatic, out));
  // Blue goes from 0x80 to 0xC0, so alpha is 255 - 64 = 0xBF, put above the colour taken from the
  // black picture.
  EXPECT_EQ(out[0], 0xBF112280u);
  EXPECT_EQ(out[1], 0xFFFFFFFFu);
  // One array holds both one-pixel pictures: the first element is the black one, brighter + 1 the
  // white one.
  const std::uint32_t brighter[] = {0x0000000Au, 0x00000005u};
  EXPECT_FALSE(alpha_pair::Compose(brighter, brighter + 1, 1, alpha_pair::Rule::kAutomatic, out));
  ASSERT_TRUE(alpha_pair::Compose(brighter, brighter + 1, 1, alpha_pair::Rule::kMenu, out));
  EXPECT_EQ(out[0], 0x0400000Au);
}

}  // namespace
