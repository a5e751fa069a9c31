#include <gtest/gtest.h>

#include "kit/display/keyed_copy.h"
#include "kit/surface/dib32.h"

namespace {
constexpr std::uint32_t kMagenta = 0xFF00FF;
constexpr std::uint32_t kBlack = 0xFF000000;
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
  const RECT changed = keyed_copy::CopyKeyed(back, screen, true, kMagenta, kBlack);
  EXPECT_EQ(screen.GetPixel(2, 1), kBlack);
  EXPECT_EQ(screen.GetPixel(5, 2), kBlack);
  EXPECT_EQ(screen.GetPixel(6, 3), 0xFF00FEu);
  EXPECT_EQ(screen.GetPixel(0, 0), 0xFF112233u);
  EXPECT_EQ(changed, (RECT{0, 1, 16, 4}));  // rounded out to 16 pixels
  back.SetPixel(35, 0, 0xFF445566);
  EXPECT_EQ(keyed_copy::CopyKeyed(back, screen, true, kMagenta, kBlack), (RECT{32, 0, 40, 1}));
}

TEST(KeyedCopy, UnchangedFrameReportsNothingAndPlainCopyKeepsMagenta) {
  CDIB32 back, screen;
  back.CreateSurface(4, 4);
  screen.CreateSurface(4, 4);
  back.Clear(kMagenta);
  EXPECT_FALSE(IsRectEmpty(keyed_copy::CopyKeyed(back, screen, false, kMagenta, kBlack)));
  EXPECT_EQ(screen.GetPixel(3, 3), kMagenta);
  EXPECT_TRUE(IsRectEmpty(keyed_copy::CopyKeyed(back, screen, false, kMagenta, kBlack)));
}

TEST(KeyedCopy, SizesThatDifferCopyNothing) {
  CDIB32 back, screen;
  back.CreateSurface(4, 4);
  screen.CreateSurface(5, 4);
  back.Clear(0xFF123456);
  EXPECT_TRUE(IsRectEmpty(keyed_copy::CopyKeyed(back, screen, true, kMagenta, kBlack)));
  EXPECT_EQ(screen.GetPixel(0, 0), 0u);
}
