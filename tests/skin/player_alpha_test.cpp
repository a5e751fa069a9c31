// Parts from alpha images: blended over the background, and hit only
// where they are not fully transparent.
#include "player_fixture.h"

namespace {

using namespace fixture;

// The mute images as a vxa: per state, columns 0-1 transparent, 2-5 half
// transparent, 6-7 opaque.
void WriteAlphaMute(const SkinTestFolder& folder) {
  CDIB32 six;
  six.CreateSurface(48, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 48; ++x) {
      const int column = x % 8;
      const std::uint32_t alpha = column < 2 ? 0 : column < 6 ? 128 : 255;
      six.SetPixel(x, y, alpha << 24 | kSixState[x / 8]);
    }
  six.SetHasAlpha(true);
  ASSERT_EQ(six.SaveVxa(folder.Path("player/default/six.vxa")), 0);
}

std::uint32_t Blend(std::uint32_t over, std::uint32_t alpha, std::uint32_t under) {
  CDIB32 source, target;
  source.CreateSurface(1, 1);
  source.SetPixel(0, 0, alpha << 24 | over);
  source.SetHasAlpha(true);
  target.CreateSurface(1, 1);
  target.SetPixel(0, 0, under);
  target.BltAlpha(source, 0, 0);
  return target.GetPixel(0, 0) & 0xFFFFFF;
}

class AlphaTest : public PlayerTest {
 protected:
  void SetUp() override {
    std::string layout = Layout();
    for (std::size_t at = layout.find("six.bmp"); at != std::string::npos; at = layout.find("six.bmp", at))
      layout.replace(at, 7, "six.vxa");
    fixture::WritePlayer(folder, "default", layout);
    WriteAlphaMute(folder);
  }
};

TEST_F(AlphaTest, AnAlphaPartIsBlendedOverTheBackground) {
  ASSERT_TRUE(Start());
  Frame();
  const int y = kRow2Y + 4;
  EXPECT_EQ(Pixel(kMuteX + 0, y), kBackground);
  const std::uint32_t half = Pixel(kMuteX + 3, y);
  EXPECT_EQ(half, Blend(kSixState[3], 128, kBackground));
  EXPECT_NE(half, kSixState[3]);
  EXPECT_NE(half, kBackground);
  EXPECT_EQ(Pixel(kMuteX + 7, y), kSixState[3]);
}

TEST_F(AlphaTest, TransparentPixelsAreNotPartOfTheButton) {
  ASSERT_TRUE(Start());
  const int y = kRow2Y + 4;
  const int probeY = kRow2Y + 2;  // clear of the skin pointer below the mouse
  Frame(kMuteX + 1, y);
  EXPECT_EQ(Pixel(kMuteX + 7, probeY), kSixState[3]);  // not over it
  Frame(kMuteX + 6, y);
  EXPECT_EQ(Pixel(kMuteX + 7, probeY), kSixState[4]);  // over it
}

}  // namespace
