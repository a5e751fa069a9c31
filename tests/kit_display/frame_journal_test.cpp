// The back buffer's journal: every frame it draws comes out as a whole
// redraw would make it, while it draws and reports only what changed.
#include <gtest/gtest.h>

#include <memory>

#include "kit/display/frame_journal.h"
#include "kit/surface/dib32.h"

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 32;

CDIB32 Filled(int width, int height, std::uint32_t colour) {
  CDIB32 surface;
  surface.CreateSurface(width, height);
  surface.Clear(colour);
  return surface;
}

// A picture of varied pixels, so a misplaced copy shows.
CDIB32 Gradient(int width, int height, std::uint32_t alpha) {
  CDIB32 surface;
  surface.CreateSurface(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) surface.SetPixel(x, y, alpha << 24 | (x * 37 & 0xFF) << 16 | (y * 53 & 0xFF) << 8 | 0x40);
  return surface;
}

// The player's kinds of drawing, moved by the frame number: a background,
// a keyed sprite, a half-transparent one, a fill, a stretched picture and
// the focus ring (which inverts what lies beneath it, so drawing it twice
// over one frame's pixels would wipe it out).
struct Scene {
  CDIB32 background = Gradient(kWidth, kHeight, 0xFF);
  CDIB32 sprite = Gradient(8, 6, 0xFF);
  CDIB32 glass = Gradient(10, 10, 0x80);
  CDIB32 picture = Gradient(5, 4, 0xFF);

  Scene() {
    sprite.SetPixel(3, 3, 0xFF000000);
    sprite.SetColorKey(0xFF000000);
    glass.SetHasAlpha(true);
  }

  void Draw(CDIB32& target, int frame) {
    target.BltFast(background, 0, 0);
    target.Blt(sprite, 4 + (frame / 2) * 5, 3);  // moves every other frame
    target.Blt(glass, 30, frame % 3 == 0 ? 2 : 12);
    target.FillRect({50, 20, 60, 22 + frame / 4 % 2}, 0xFF00FF);
    if (frame == 4) picture.SetPixel(0, 0, 0xFFFFFFFF);  // new pixels, same place
    target.BltStretch(picture, {40, 24, 50, 32});
    target.DrawFocusRect({-3 + frame / 3 * 5, 1, 15 + frame / 3 * 5, 12});  // starts partly off the left edge
  }
};

void ExpectSamePixels(const CDIB32& a, const CDIB32& b, int frame) {
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      ASSERT_EQ(a.GetPixel(x, y), b.GetPixel(x, y)) << "frame " << frame << " at " << x << "," << y;
}

bool Covers(const std::vector<RECT>& rects, const RECT& area) {
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) {
      bool inside = false;
      for (const RECT& r : rects) inside = inside || PtInRect(r, {x, y});
      if (!inside) return false;
    }
  return true;
}

TEST(FrameJournal, EveryFrameIsAWholeRedrawAndOnlyChangesAreDrawn) {
  Scene scene, reference;
  CDIB32 buffer = Filled(kWidth, kHeight, 0), whole = Filled(kWidth, kHeight, 0);
  CFrameJournal journal(buffer);
  for (int frame = 0; frame < 12; ++frame) {
    scene.Draw(buffer, frame);
    reference.Draw(whole, frame);
    const std::uint64_t before = buffer.Generation();
    const std::vector<RECT> drawn = journal.Finish();
    ExpectSamePixels(buffer, whole, frame);
    for (std::size_t i = 0; i < drawn.size(); ++i)
      for (std::size_t j = i + 1; j < drawn.size(); ++j)
        EXPECT_TRUE(IsRectEmpty(IntersectRect(drawn[i], drawn[j]))) << "frame " << frame;
    if (frame == 0) {
      EXPECT_EQ(drawn, (std::vector<RECT>{{0, 0, kWidth, kHeight}}));
    }
    if (frame == 2) {
      EXPECT_TRUE(Covers(drawn, {4, 3, 17, 9}));  // the sprite's old place and new
    }
    if (frame == 5 || frame == 11) {  // everything as in the frame before
      EXPECT_TRUE(drawn.empty()) << "frame " << frame;
      EXPECT_EQ(buffer.Generation(), before);  // nothing was drawn at all
    }
  }
}

// A journal whose first frame, presented whole, is over.
class AfterAFrame : public testing::Test {
 protected:
  void SetUp() override {
    scene.Draw(buffer, 1);
    ASSERT_EQ(journal.Finish(), (std::vector<RECT>{{0, 0, kWidth, kHeight}}));
  }
  Scene scene;
  CDIB32 buffer = Filled(kWidth, kHeight, 0);
  CFrameJournal journal{buffer};
};

TEST_F(AfterAFrame, AnUnchangedFrameDrawsAndReportsNothing) {
  scene.Draw(buffer, 1);
  const std::uint64_t before = buffer.Generation();
  EXPECT_TRUE(journal.Finish().empty());
  EXPECT_EQ(buffer.Generation(), before);
}

TEST_F(AfterAFrame, ASourceFreedBeforeTheFrameEndsIsNotDrawnAndItsPlaceIsRedrawn) {
  Scene reference;
  CDIB32 whole = Filled(kWidth, kHeight, 0);
  buffer.BltFast(scene.background, 0, 0);
  auto passing = std::make_unique<CDIB32>(Filled(6, 6, 0xFFABCDEF));
  buffer.BltFast(*passing, 20, 10);
  passing.reset();  // say, a skin changed inside the frame
  const std::vector<RECT> drawn = journal.Finish();
  whole.BltFast(reference.background, 0, 0);
  ExpectSamePixels(buffer, whole, 2);
  EXPECT_FALSE(drawn.empty());
}

TEST_F(AfterAFrame, ADirectWriteDrawsWhatIsHeldFirstAndTheFrameIsPresentedWhole) {
  buffer.FillRect({0, 0, 10, 10}, 0xFF112233);
  buffer.GetPtr()[0] = 0xFF445566;  // after the fill, over it
  EXPECT_EQ(buffer.GetPixel(1, 1), 0xFF112233u);
  EXPECT_EQ(journal.Finish(), (std::vector<RECT>{{0, 0, kWidth, kHeight}}));
  EXPECT_EQ(buffer.GetPixel(0, 0), 0xFF445566u);
}

TEST_F(AfterAFrame, AfterInvalidateTheNextFrameIsWhole) {
  scene.Draw(buffer, 1);
  journal.Invalidate();  // drops the frame so far too
  const std::uint64_t before = buffer.Generation();
  EXPECT_EQ(journal.Finish(), (std::vector<RECT>{{0, 0, kWidth, kHeight}}));
  EXPECT_EQ(buffer.Generation(), before);
  scene.Draw(buffer, 1);
  EXPECT_EQ(journal.Finish(), (std::vector<RECT>{{0, 0, kWidth, kHeight}}));
}

}  // namespace
