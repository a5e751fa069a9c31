// The readers of a classic skin's texts: skin.hints, pledit.txt and
// viscolor.txt.
#include <gtest/gtest.h>

#include "skin/classic/skin_colours.h"
#include "skin/classic/skin_hints.h"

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

}  // namespace
