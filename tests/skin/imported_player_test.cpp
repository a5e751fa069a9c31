// A classic skin imported and played: what the assembled player draws
// from it, and the shape of its window.
#include "classic_skin_fixture.h"
#include "player_fixture.h"
#include "skin/classic/classic_import.h"

namespace {

using namespace classic_fixture;

class ImportedPlayerTest : public PlayerTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteArchive(folder.Path("skin.wsz"), {.region = kCornerRegion}));
    ASSERT_TRUE(ImportClassicSkin(folder.Path("skin.wsz"), folder.Path("player/default"), "skin").imported);
  }

  // The digit drawn in cell i of the time display: the ink in its row.
  int DigitAt(int cell) const {
    int ink = 0;
    for (int x = 1; x < 10; ++x) ink += Pixel(48 + cell * 10 + x, 26 + kDigitInkRow) == kInk;
    return ink;
  }
};

TEST_F(ImportedPlayerTest, ShowsTheClassicMainWindowAndItsButtons) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(player->windowRect, (RECT{0, 0, 275, 116}));
  Frame();
  Frame();
  EXPECT_EQ(Pixel(230, 40), kMain);
  EXPECT_EQ(Pixel(100, 5), kTitleBar);
  EXPECT_EQ(Pixel(268, 7), kClose);   // Exit
  EXPECT_EQ(Pixel(146, 96), kEject);  // Open
  EXPECT_NE(Pixel(50, 96), kPlay);    // nothing opened: Play is disabled, dimmed
  EXPECT_EQ(Pixel(38, 87), kMain);    // a button's key-coloured frame shows the background
  EXPECT_EQ(Pixel(168, 63), kVolumeThumb);  // full volume: the thumb at the bar's end

  OpenAndPlay();
  const int stopX = 96, stopY = 96;
  Frame(stopX, stopY);
  Frame(stopX, stopY);
  EXPECT_EQ(Pixel(stopX, stopY), kStop);  // mouse over looks normal
  Frame(stopX, stopY, true);
  Frame(stopX, stopY, true);
  EXPECT_EQ(Pixel(stopX, stopY), kStopPressed);
}

TEST_F(ImportedPlayerTest, TheTimeAndThePositionFollowThePlayback) {
  ASSERT_TRUE(Start());
  OpenAndPlay(166000);
  media.state->position = 83000;  // 01:23, half way
  Frame();
  EXPECT_EQ(DigitAt(0), 0);
  EXPECT_EQ(DigitAt(1), 1);
  EXPECT_EQ(Pixel(48 + 20 + 4, 26 + 3), kInk);  // the colon
  EXPECT_EQ(DigitAt(3), 2);
  EXPECT_EQ(DigitAt(4), 3);
  // Half way along the bar: the thumb's art spans 125 to 153.
  EXPECT_EQ(Pixel(139, 76), kPositionThumb);
  EXPECT_EQ(Pixel(122, 76), kPositionBar);
  media.state->position = 166000;
  Frame();
  EXPECT_EQ(Pixel(262, 76), kPositionThumb);  // the end: flush with the bar's end
  EXPECT_EQ(Pixel(264, 76), kMain);
}

TEST_F(ImportedPlayerTest, TheWindowTakesTheShapeOfRegionTxt) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(player->mainPlane.GetPixel(274, 115), 0u);  // cut out
  EXPECT_NE(player->mainPlane.GetPixel(258, 115), 0u);
  EXPECT_NE(player->mainPlane.GetPixel(kBlackPixelX, kBlackPixelY), 0u);  // black art stays
}

}  // namespace
