// region.txt: which pixels of the main window a classic skin's shape keeps.
#include "skin/classic/region_shape.h"

#include <gtest/gtest.h>

namespace {

using Shape = std::vector<std::string>;

// The shape of a 10 x 4 window as rows of '#' (kept) and '.' (cut).
Shape Rows(const std::string& text, bool* read = nullptr) {
  // One flag per pixel, row after row: pixel x, y of the 10 wide window is at y * 10 + x.
  std::vector<bool> inside;
  const bool ok = ReadRegionShape(text, 10, 4, inside);
  if (read) *read = ok;
  Shape rows(4, std::string(10, '.'));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 10; ++x)
      if (inside[y * 10 + x]) rows[y][x] = '#';
  return rows;
}

TEST(RegionShape, ARectangleKeepsThePixelsItCoversAndNoMore) {
  EXPECT_EQ(Rows("[Normal]\nNumPoints=4\nPointList=0,0,10,0,10,4,0,4\n"), Shape(4, "##########"));
  // The right and bottom edges are exclusive: corners 2,1 and 5,3 keep columns 2 to 4 of rows 1
  // and 2.
  EXPECT_EQ(Rows("[Normal]\nNumPoints=4\nPointList=2,1,5,1,5,3,2,3\n"),
            (Shape{"..........", "..###.....", "..###.....", ".........."}));
}

TEST(RegionShape, PolygonsJoinAndTheSectionAndKeysAreFoundInAnyCase) {
  // The first section covers the whole window, so any use of it would show at once. "4, 4" splits
  // the sixteen numbers of the other into two squares.
  const std::string text =
      "; two squares, blanks and commas between numbers\r\n"
      "[WindowShade]\r\nNumPoints=4\r\nPointList=0,0 10,0 10,4 0,4\r\n"
      "[normal]\r\n numpoints = 4, 4 \r\n POINTLIST = 0 0 2 0 2 2 0 2 , 8,2, 10,2, 10,4, 8,4\r\n";
  EXPECT_EQ(Rows(text), (Shape{"##........", "##........", "........##", "........##"}));
}

TEST(RegionShape, ADiagonalKeepsThePixelsWhoseCentresLieInside) {
  // The slanted edge is x = 8 - 2y. At the centre of row 0, y is 0.5 and the edge is at 7, which
  // keeps seven pixels; the next rows keep 5, 3 and 1.
  EXPECT_EQ(Rows("[Normal]\nNumPoints=3\nPointList=0,0,8,0,0,4\n"),
            (Shape{"#######...", "#####.....", "###.......", "#........."}));
}

TEST(RegionShape, TextWithoutAUsableShapeIsNoShape) {
  for (const char* text : {"", "NumPoints=4\nPointList=0,0,10,0,10,4,0,4\n",  // no section
                           "[Normal]\nNumPoints=4\nPointList=0,0,10,0,10\n",    // too few numbers
                           "[Normal]\nNumPoints=2\nPointList=0,0,10,4\n",       // no area
                           "[Normal]\nNumPoints=4\nPointList=20,20,30,20,30,30,20,30\n"}) {  // outside
    // Starts as true, so the check passes only if the reader really reported a failure.
    bool read = true;
    Rows(text, &read);
    EXPECT_FALSE(read) << text;
  }
}

}  // namespace
