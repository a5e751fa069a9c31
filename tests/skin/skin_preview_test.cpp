// A player's preview: the picture the player itself shows on starting
// with nothing open, and for a player it cannot load, the reason.
#include <filesystem>

#include "player_fixture.h"
#include "skin/skin_preview.h"

namespace {

using namespace fixture;

class PreviewTest : public PlayerTest {};

TEST_F(PreviewTest, APreviewIsThePlayersFirstPicture) {
  const SkinPreview preview = RenderSkinPreview(folder.Path("player/default"));
  ASSERT_TRUE(preview.problem.empty()) << preview.problem;
  ASSERT_TRUE(Start());
  Frame();
  Frame();
  ASSERT_EQ(preview.picture.GetWidth(), frame.GetWidth());
  ASSERT_EQ(preview.picture.GetHeight(), frame.GetHeight());
  int differing = 0;
  for (int y = 0; y < frame.GetHeight(); ++y)
    for (int x = 0; x < frame.GetWidth(); ++x)
      differing += (preview.picture.GetPixel(x, y) & 0xFFFFFF) != Pixel(x, y);
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(Pixel(kPlayX + 4, kButtonY + 4), kState[3]);  // the frame is not blank: Play shows disabled
  EXPECT_EQ(preview.author, "Tests");
}

// In a chosen state the buttons follow it as the player's do: 0 normal,
// 2 held, 3 disabled.
TEST_F(PreviewTest, APreviewShowsTheStateItIsAskedFor) {
  using Transport = PreviewState::Transport;
  const struct {
    const char* what;
    PreviewState state;
    int play, stop, pause;
  } cases[] = {
      {"stopped, nothing open", {}, 3, 3, 3},
      {"playing", {.transport = Transport::kPlaying, .positionMs = 83000}, 3, 0, 0},
      {"paused", {.transport = Transport::kPaused, .positionMs = 83000}, 0, 0, 3},
      {"playing, Stop held",
       {.transport = Transport::kPlaying, .mouseOver = true, .mouse = {kStopX + 4, kButtonY + 4}, .pressed = true},
       3, 2, 0},
  };
  for (const auto& c : cases) {
    const SkinPreview preview = RenderSkinPreview(folder.Path("player/default"), c.state);
    ASSERT_TRUE(preview.problem.empty()) << preview.problem;
    const auto at = [&](int x) { return preview.picture.GetPixel(x + 4, kButtonY + 4) & 0xFFFFFF; };
    EXPECT_EQ(at(kPlayX), kState[c.play]) << c.what;
    EXPECT_EQ(at(kStopX), kState[c.stop]) << c.what;
    EXPECT_EQ(at(kPauseX), kState[c.pause]) << c.what;
  }
}

// Where the window has no pixels (pure black in its background) or shows
// what lies beneath it (magenta), the picture is transparent.
TEST_F(PreviewTest, APreviewIsSeeThroughWhereTheWindowIs) {
  TestPicture back(64, 40, kBackground);
  back.Set(20, 39, 0x000000);
  back.Set(0, 39, 0xFF00FF);
  WriteBmp(folder.Path("player/default/back.bmp"), back);
  const SkinPreview preview = RenderSkinPreview(folder.Path("player/default"));
  EXPECT_EQ(preview.picture.GetPixel(20, 39) >> 24, 0u);
  EXPECT_EQ(preview.picture.GetPixel(0, 39) >> 24, 0u);
  EXPECT_EQ(preview.picture.GetPixel(10, 39), 0xFF000000u | kBackground);
}

// Reading the player's files never writes into its folder: the vxa the
// player would make from a pair stays unmade.
TEST_F(PreviewTest, APreviewLeavesThePlayersFolderAsItWas) {
  const std::string vxaLayout = Layout() + "#btn_exit1 knob.vxa, 0, 0, 8, 8, 2, 2\r\n";
  WritePlayer(folder, "alpha", vxaLayout);
  WriteBmp(folder.Path("player/alpha/knob_b.bmp"), TestPicture(8, 8, 0x000000));
  WriteBmp(folder.Path("player/alpha/knob_w.bmp"), TestPicture(8, 8, 0xFFFFFF));
  EXPECT_TRUE(RenderSkinPreview(folder.Path("player/alpha")).problem.empty());
  EXPECT_FALSE(std::filesystem::exists(folder.Path("player/alpha/knob.vxa")));
}

struct BrokenCase {
  const char* what;
  std::string layout;  // empty: no layout.txt at all
  const char* problem;  // a part of the reason given
};

class BrokenPreviewTest : public PreviewTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenPreviewTest, APlayerThatCannotBeLoadedHasNoPictureAndSaysWhy) {
  folder.Put("player/broken/readme.txt", "not a player");
  if (!GetParam().layout.empty()) folder.Put("player/broken/layout.txt", GetParam().layout);
  const SkinPreview preview = RenderSkinPreview(folder.Path("player/broken"));
  EXPECT_TRUE(preview.picture.IsEmpty());
  EXPECT_NE(preview.problem.find(GetParam().problem), std::string::npos) << preview.problem;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, BrokenPreviewTest,
    ::testing::Values(BrokenCase{"NoLayout", "", "layout.txt"},
                      BrokenCase{"FiveNumbers", "#window 64, 40\r\n#movie 0, 0, 0, 0\r\n#main_window b.bmp, 0, 0, 4, 4, 0\r\n",
                                 "layout.txt:3: error:"},
                      BrokenCase{"NoWindow", "#movie 0, 0, 0, 0\r\n#main_window b.bmp, 0, 0, 4, 4, 0, 0\r\n",
                                 "#window"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.what); });

}  // namespace
