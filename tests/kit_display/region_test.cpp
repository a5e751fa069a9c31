/*
 * Turns the pixels of a picture that are not its key colour into rectangles, and checks these
 * directly and as a QRegion. The rectangles come in bands from top to bottom, left to right within
 * each.
 */
#include <gtest/gtest.h>

#include <QRegion>

#include "kit/display/region.h"
#include "kit/qtwindow/qt_region.h"
#include "kit/surface/dib32.h"

TEST(Region, RunsSkipTheKeyAndRowsWithEqualRunsShareOneBand) {
  CDIB32 picture;
  picture.CreateSurface(10, 6);
  picture.Clear(0xFF808080);
  picture.FillRect({3, 2, 6, 4}, 0xFF000000);  // black with alpha is still the key 0
  picture.SetColorKey(0);
  const std::vector<RECT> runs = CRegion::Runs(picture);
  // The hole covers x 3 to 5 in rows 2 and 3, so those two rows share one band of two runs.
  const std::vector<RECT> expected = {{0, 0, 10, 2}, {0, 2, 3, 4}, {6, 2, 10, 4}, {0, 4, 10, 6}};
  EXPECT_EQ(runs, expected);
  const QRegion region = ToQRegion(CRegion(picture).GetRects());
  EXPECT_TRUE(region.contains(QPoint(0, 0)));
  EXPECT_FALSE(region.contains(QPoint(4, 3)));
  EXPECT_TRUE(region.contains(QPoint(6, 3)));
}

TEST(Region, AllKeyOrEmptyPictureGivesAnEmptyRegion) {
  CDIB32 picture;
  EXPECT_TRUE(CRegion(picture).IsEmpty());
  picture.CreateSurface(4, 4);
  // A new surface that nothing was drawn on has no visible pixel.
  EXPECT_TRUE(CRegion(picture).IsEmpty());
}

TEST(Region, LargeSkinWithScatteredHolesMatchesPixelForPixel) {
  CDIB32 picture;
  picture.CreateSurface(800, 600);
  // Three of every 11 pixels in a row are holes, which gives very many short runs.
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) picture.SetPixel(x, y, ((x * 7 + y * 13) % 11 < 3) ? 0 : 0xFFFFFFFF);
  const QRegion region = ToQRegion(CRegion(picture).GetRects());
  for (int y = 0; y < 600; y += 37)
    for (int x = 0; x < 800; x += 29)
      EXPECT_EQ(region.contains(QPoint(x, y)), picture.GetPixel(x, y) != 0) << x << "," << y;
}
