// The players we ship: their layouts and the pictures painted for them
// must fit together by the drawing rules, or a skin shows holes, stray
// key colours or parts outside the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "players/bitmap_file.h"
#include "players/shipped_layout.h"

namespace {

constexpr std::uint32_t kKey = 0x00FF00;
constexpr std::uint32_t kPresentationKey = 0xFF00FF;

// CTest names both trees; run by hand, the test expects to start in the build folder.
std::string FromEnvironment(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value ? value : fallback;
}
std::string SourceDir() { return FromEnvironment("BRAMBLE_SOURCE_DIR", ".."); }
std::string BuildDir() { return FromEnvironment("BRAMBLE_BUILD_DIR", "."); }

struct ShippedPlayer {
  std::string name;
  std::string layout;  // in the source tree
  std::string images;  // where the build paints its pictures
};

std::vector<ShippedPlayer> Players() {
  return {{"default", SourceDir() + "/data/player/default/layout.txt", BuildDir() + "/player/default"},
          {"compact", SourceDir() + "/data/player/compact/layout.txt", BuildDir() + "/player/compact"},
          {"moss", SourceDir() + "/data/archived/moss/layout.txt", BuildDir() + "/data/staging/moss"}};
}

bool IsVxa(const std::string& image) { return image.size() > 4 && image.substr(image.size() - 4) == ".vxa"; }

// A vxa image is made from its pair; the picture over black is what it shows.
std::string PaintedFile(const ShippedPlayer& player, const std::string& image) {
  if (IsVxa(image)) return player.images + "/" + image.substr(0, image.size() - 4) + "_b.bmp";
  return player.images + "/" + image;
}

ShippedLayout Layout(const ShippedPlayer& player) {
  ShippedLayout layout;
  EXPECT_TRUE(ReadShippedLayout(player.layout, layout)) << player.layout;
  return layout;
}

Bitmap Picture(const std::string& path) {
  Bitmap bitmap;
  EXPECT_TRUE(ReadBitmap(path, bitmap)) << path;
  return bitmap;
}

bool IsDigitPart(const std::string& name) { return name.rfind("playtime", 0) == 0; }
bool IsBoxPart(const std::string& name) { return name.find("_box") != std::string::npos; }

TEST(ShippedPlayers, LayoutLinesEndWithCrLfAndStayShort) {
  for (const ShippedPlayer& player : Players()) {
    std::string text = ReadWholeFile(player.layout);
    ASSERT_FALSE(text.empty()) << player.layout;
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << player.name;
    std::size_t start = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', start)) {
      ASSERT_GT(at, start) << player.name << ": an empty line without CR";
      EXPECT_EQ(text[at - 1], '\r') << player.name << ": a line ends with LF alone at byte " << at;
      EXPECT_LE(at - 1 - start, 254u) << player.name << ": a line the player cannot read";
      EXPECT_NE(text[start], ' ') << player.name << ": an indented line is ignored";
      start = at + 1;
    }
  }
}

TEST(ShippedPlayers, EveryPartLiesInsideItsPicture) {
  for (const ShippedPlayer& player : Players()) {
    for (const ShippedPart& part : Layout(player).parts) {
      Bitmap picture = Picture(PaintedFile(player, part.image));
      int width = IsDigitPart(part.name) ? part.width * 12 : part.width;  // a strip of 12 glyphs
      EXPECT_LE(part.srcX + width, picture.width) << player.name << " #" << part.name;
      EXPECT_LE(part.srcY + part.height, picture.height) << player.name << " #" << part.name;
    }
  }
}

TEST(ShippedPlayers, PartsLieInsideTheWindow) {
  for (const ShippedPlayer& player : Players()) {
    ShippedLayout layout = Layout(player);
    ASSERT_GT(layout.windowWidth, 0) << player.name;
    for (const ShippedPart& part : layout.parts) {
      if (IsBoxPart(part.name) || part.name == "mousecursor") continue;  // offsets, not places
      // Negative positions count from the far edge; digits subtract one glyph, the rest nothing.
      int subtract = IsDigitPart(part.name) || part.name == "main_window" ? part.width : 0;
      int x = part.x < 0 ? layout.windowWidth + 1 + part.x - subtract : part.x;
      int subtractY = IsDigitPart(part.name) || part.name == "main_window" ? part.height : 0;
      int y = part.y < 0 ? layout.windowHeight + 1 + part.y - subtractY : part.y;
      int width = part.name == "playtime3" ? part.width : IsDigitPart(part.name) ? part.width * 5 : part.width;
      EXPECT_GE(x, 0) << player.name << " #" << part.name;
      EXPECT_GE(y, 0) << player.name << " #" << part.name;
      EXPECT_LE(x + width, layout.windowWidth) << player.name << " #" << part.name;
      EXPECT_LE(y + part.height, layout.windowHeight) << player.name << " #" << part.name;
    }
  }
}

TEST(ShippedPlayers, KeyedPicturesHaveTheKeyInEachTopLeftCorner) {
  // A keyed part is drawn without the colour of its own top-left pixel
  // (for Mute and Open: of the unpressed picture), so every state image
  // must start with the key or its corner pixel vanishes or shows green.
  for (const ShippedPlayer& player : Players()) {
    for (const ShippedPart& part : Layout(player).parts) {
      // The background and a text's parts are copied opaque: the text's box is
      // its own spot of the background and its font is drawn glyph by glyph.
      if (IsVxa(part.image) || part.name == "main_window" || part.name.rfind("title", 0) == 0) continue;
      Bitmap picture = Picture(PaintedFile(player, part.image));
      EXPECT_EQ(picture.At(part.srcX, part.srcY), kKey) << player.name << " #" << part.name;
    }
  }
}

TEST(ShippedPlayers, NoPictureHoldsThePresentationKey) {
  std::vector<std::string> files = {BuildDir() + "/skin/berry.bmp", BuildDir() + "/data/staging/corners/leaf_b.bmp"};
  for (const ShippedPlayer& player : Players())
    for (const ShippedPart& part : Layout(player).parts) files.push_back(PaintedFile(player, part.image));
  for (const std::string& file : files) {
    Bitmap picture = Picture(file);
    int found = 0;
    for (std::uint32_t pixel : picture.rgb) found += pixel == kPresentationKey;
    EXPECT_EQ(found, 0) << file << ": magenta shows what lies beneath the window";
  }
}

TEST(ShippedPlayers, DefaultPlayerUsesEveryKindOfPart) {
  ShippedLayout layout = Layout(Players()[0]);
  std::vector<std::string> names = {"main_window", "mousecursor", "playtime1", "playtime2", "playtime3"};
  for (std::string slider : {"play", "volume"}) {
    names.push_back(slider + "_slider");
    for (int i = 1; i <= 4; ++i) names.push_back(slider + "_box" + std::to_string(i));
  }
  for (std::string button : {"play", "stop", "pause", "exit", "prev", "next"})
    for (int i = 1; i <= 4; ++i) names.push_back("btn_" + button + std::to_string(i));
  for (std::string button : {"mute", "open", "shuffle"})
    for (int i = 1; i <= 6; ++i) names.push_back("btn_" + button + std::to_string(i));
  names.insert(names.end(), {"title1", "title2"});
  for (const std::string& name : names) EXPECT_NE(layout.Find(name), nullptr) << "#" << name;
  EXPECT_GE(layout.movie[2], 320);
  EXPECT_GE(layout.movie[3], 180);
  bool translucent = false;
  for (const ShippedPart& part : layout.parts) translucent = translucent || IsVxa(part.image);
  EXPECT_TRUE(translucent);
}

TEST(ShippedPlayers, DefaultWindowIsCutToItsOutline) {
  // Pure black background pixels are left out of the window's shape.
  Bitmap back = Picture(BuildDir() + "/player/default/back.bmp");
  ASSERT_GT(back.width, 0);
  EXPECT_EQ(back.At(0, 0), 0u) << "the top-left corner is cut away";
  EXPECT_EQ(back.At(back.width - 1, 0), 0u) << "the top-right corner is cut away";
  EXPECT_NE(back.At(back.width / 2, 2), 0u) << "the title tab stays";
  EXPECT_NE(back.At(back.width / 2, back.height / 2), 0u);
}

TEST(ShippedPlayers, CompactPlayerHasNoMovieRectangle) {
  ShippedLayout layout = Layout(Players()[1]);
  EXPECT_EQ(layout.movie[2], 0);
  EXPECT_EQ(layout.movie[3], 0);
  EXPECT_LE(layout.windowWidth * layout.windowHeight, 320 * 120);
}

TEST(ShippedPlayers, CornerPictureBitmapIsKeyed) {
  Bitmap berry = Picture(BuildDir() + "/skin/berry.bmp");
  ASSERT_GT(berry.width, 0);
  EXPECT_EQ(berry.At(0, 0), kKey);
  EXPECT_NE(berry.At(berry.width / 2, berry.height / 2), kKey);
}

}  // namespace
