// The readers of a classic skin's texts and of its font: skin.hints,
// pledit.txt, viscolor.txt and the cells of text.bmp.
#include <gtest/gtest.h>

#include "skin/classic/skin_colours.h"
#include "skin/classic/skin_hints.h"
#include "skin/classic/text_font.h"

namespace {

TEST(SkinHintsTest, MovesPiecesAndSizesTheWindowInAnyLetterCase) {
  const SkinHints hints = SkinHints::Read(
      "; a comment\r\n[Skin]\r\nmainwinWidth=425\nMAINWINHEIGHT = 100\r\nmainwinPlayX=33\r\n"
      "mainwinPlayY=4x8\r\nmainwinVisVisible=0\r\nmainwinPauseX=2147483647\r\nmainwinPauseY=-5000\r\n"
      "[other]\r\nmainwinStopX=7\r\n");
  EXPECT_EQ(hints.Number("Width", 275), 425);
  EXPECT_EQ(hints.Number("Height", 116), 100);
  const POINT play = hints.Place("Play", {39, 88});
  EXPECT_EQ(play.x, 33);
  EXPECT_EQ(play.y, 88);  // "4x8" is no number
  EXPECT_EQ(hints.Place("Stop", {85, 88}).x, 85);  // not in [skin]
  const POINT pause = hints.Place("Pause", {62, 88});  // larger than any window: no hint
  EXPECT_EQ(pause.x, 62);
  EXPECT_EQ(pause.y, 88);
  EXPECT_FALSE(hints.Shown("Vis"));
  EXPECT_TRUE(hints.Shown("Menurow"));
  EXPECT_EQ(SkinHints::Read("").Number("Width", 275), 275);
}

TEST(PlaylistColoursTest, ReadsTextColoursAndFontWithOrWithoutTheHash) {
  const PlaylistColours colours =
      ReadPlaylistColours("[Text]\r\nNormal=#7ba7cd\r\ncurrent=999999\r\nNormalBG=#12\r\nFont=Helvetica\r\n");
  EXPECT_EQ(colours.normal, 0x7BA7CDu);
  EXPECT_EQ(colours.current, 0x999999u);
  EXPECT_EQ(colours.background, 0x000000u);  // too short: the default
  EXPECT_EQ(colours.selected, 0x0000FFu);    // missing: the default
  EXPECT_EQ(colours.font, "Helvetica");
  EXPECT_EQ(ReadPlaylistColours("Normal=#FFFFFF").normal, 0x00FF00u);  // outside [Text]
}

TEST(VisColoursTest, ReadsOneColourALineAndKeepsTheDefaultsForTheRest) {
  const VisColours colours =
      ReadVisColours("204,221,236\t\t// [background color 1]\r\n128, 170,206\r\nnot a colour\r\n1,2,300\r\n9,8,7");
  EXPECT_EQ(colours[0], 0xCCDDECu);
  EXPECT_EQ(colours[1], 0x80AACEu);
  EXPECT_EQ(colours[2], 0x090807u);  // the two bad lines are skipped
  EXPECT_EQ(colours[3], DefaultVisColours()[3]);
  EXPECT_EQ(colours[23], DefaultVisColours()[23]);
}

TEST(TextFontTest, EveryCharacterHasItsCell) {
  const struct {
    char32_t c;
    int column, row;
  } cases[] = {{U'A', 0, 0},  {U'z', 25, 0},  {U'"', 26, 0},  {U'@', 27, 0}, {U'0', 0, 1},
               {U'9', 9, 1},  {U'.', 11, 1},  {U':', 12, 1},  {U'(', 13, 1}, {U'-', 15, 1},
               {U'#', 30, 1}, {U'Å', 0, 2},   {U'ö', 1, 2},   {U'?', 3, 2},  {U'*', 4, 2},
               {U' ', 30, 0}, {U'~', 30, 0},  {U'漢', 30, 0}};
  for (const auto& c : cases) {
    const classic::Area cell = classic::TextGlyph(c.c);
    EXPECT_EQ(cell.x, c.column * 5) << static_cast<std::uint32_t>(c.c);
    EXPECT_EQ(cell.y, c.row * 6) << static_cast<std::uint32_t>(c.c);
    EXPECT_EQ(cell.width, 5);
    EXPECT_EQ(cell.height, 6);
  }
}

}  // namespace
