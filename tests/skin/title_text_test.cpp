// The title display's text and font: what plays as classic players title
// it, and the cell of each character in a text.bmp-style font.
#include <gtest/gtest.h>

#include "skin/glyph_font.h"
#include "skin/track_title.h"

namespace {

TEST(TitleText, NumberNameAndLength) {
  EXPECT_EQ(TitleText(1, "Artist - Title", 200000), "1. Artist - Title (3:20)");
  EXPECT_EQ(TitleText(12, "x", 3723000), "12. x (1:02:03)");
  EXPECT_EQ(TitleText(0, "x", 0), "x");  // no playlist entry, no length yet
}

TEST(GlyphFont, EveryCharacterHasItsCell) {
  const struct {
    char32_t c;
    int column, row;
  } cases[] = {{U'A', 0, 0},  {U'z', 25, 0},  {U'"', 26, 0},  {U'@', 27, 0}, {U'0', 0, 1},
               {U'9', 9, 1},  {U'.', 11, 1},  {U':', 12, 1},  {U'(', 13, 1}, {U'-', 15, 1},
               {U'#', 30, 1}, {U'Å', 0, 2},   {U'ö', 1, 2},   {U'?', 3, 2},  {U'*', 4, 2},
               {U' ', 30, 0}, {U'~', 30, 0},  {U'漢', 30, 0}};
  for (const auto& c : cases) {
    const RECT cell = GlyphCell(c.c, 5, 6);
    EXPECT_EQ(cell, (RECT{c.column * 5, c.row * 6, c.column * 5 + 5, c.row * 6 + 6})) << static_cast<std::uint32_t>(c.c);
  }
}

TEST(GlyphFont, Utf8BecomesCharactersAndBrokenBytesQuestionMarks) {
  EXPECT_EQ(DecodeUtf8("Aä漢"), U"Aä漢");
  EXPECT_EQ(DecodeUtf8("a\xFF" "b\xE6"), U"a?b?");
}

}  // namespace
