/*
 * Copies a back buffer to a screen surface, replacing pixels of a key colour with a fill colour
 * when keying is on, and checks the rectangle returned as changed. The second copy in a test
 * depends on the first, since a change is measured against what the screen already holds.
 */
#include <gtest/gtest.h>

#include "kit/display/keyed_copy.h"
#include "kit/surface/dib32.h"

namespace {
// Written without alpha; the first test shows that 0xFFFF00FF matches it as well.
constexpr std::uint32_t kMagenta = 0xFF00FF;
constexpr std::uint32_t kBlack = 0xFF000000;
// Larger than any surface here, so the copy has to clip it to their size.
constexpr RECT kAll{0, 0, 1000, 1000};
}  // namespace

TEST(KeyedCopy, MagentaIsNotDrawnWhateverItsAlphaAndTheChangedRectangleIsReported) {
  CDIB32 back, screen;
  back.CreateSurface(40, 4);
  screen.CreateSurface(40, 4);
  back.Clear(0xFF112233);
  screen.Clear(0xFF112233);
  back.SetPixel(2, 1, kMagenta);
  back.SetPixel(5, 2, 0xFFFF00FF);
  back.SetPixel(6, 3, 0xFF00FE);  // near magenta is drawn
  const RECT changed = keyed_copy::CopyKeyed(back, screen, kAll, true, kMagenta, kBlack);
  EXPECT_EQ(screen.GetPixel(2, 1), kBlack);
  EXPECT_EQ(screen.GetPixel(5, 2), kBlack);
  EXPECT_EQ(screen.GetPixel(6, 3), 0xFF00FEu);
  EXPECT_EQ(screen.GetPixel(0, 0), 0xFF112233u);
  // The changed pixels lie at x 2 to 6 and y 1 to 3. Only x is widened, to 0 and 16; the rows stay
  // exact.
  EXPECT_EQ(changed, (RECT{0, 1, 16, 4}));  // rounded out to 16 pixels
  back.SetPixel(35, 0, 0xFF445566);
  // The keyed pixels are already black on the screen and are not reported again. The pixel at x 35
  // widens to 32 and 48, cut to the width of 40.
  EXPECT_EQ(keyed_copy::CopyKeyed(back, screen, kAll, true, kMagenta, kBlack), (RECT{32, 0, 40, 1}));
}

TEST(KeyedCopy, UnchangedFrameReportsNothingAndPlainCopyKeepsMagenta) {
  CDIB32 back, screen;
  back.CreateSurface(4, 4);
  screen.CreateSurface(4, 4);
  back.Clear(kMagenta);
  EXPECT_FALSE(IsRectEmpty(keyed_copy::CopyKeyed(back, screen, kAll, false, kMagenta, kBlack)));
  EXPECT_EQ(screen.GetPixel(3, 3), kMagenta);
  EXPECT_TRUE(IsRectEmpty(keyed_copy::CopyKeyed(back, screen, kAll, false, kMagenta, kBlack)));
}

TEST(KeyedCopy, SizesThatDifferCopyNothing) {
  CDIB32 back, screen;
  back.CreateSurface(4, 4);
  screen.CreateSurface(5, 4);
  back.Clear(0xFF123456);
  EXPECT_TRUE(IsRectEmpty(keyed_copy::CopyKeyed(back, screen, kAll, true, kMagenta, kBlack)));
  EXPECT_EQ(screen.GetPixel(0, 0), 0u);
}

TEST(KeyedCopy, OnlyTheAreaIsCopiedAndItsChangesReported) {
  CDIB32 back, screen;
  back.CreateSurface(64, 8);
  screen.CreateSurface(64, 8);
  back.Clear(0xFF445566);
  const RECT changed = keyed_copy::CopyKeyed(back, screen, RECT{20, 2, 30, 5}, true, kMagenta, kBlack);
  // The widening stops at the area asked for, or x would run from 16 to 32. Right and bottom are
  // exclusive, so the last pixel copied is 29,4.
  EXPECT_EQ(changed, (RECT{20, 2, 30, 5}));
  EXPECT_EQ(screen.GetPixel(20, 2), 0xFF445566u);
  EXPECT_EQ(screen.GetPixel(29, 4), 0xFF445566u);
  for (POINT outside : {POINT{19, 2}, POINT{30, 2}, POINT{25, 1}, POINT{25, 5}})
    EXPECT_EQ(screen.GetPixel(outside.x, outside.y), 0u) << outside.x << "," << outside.y;
}
