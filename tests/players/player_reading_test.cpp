// The shipped players read as the player reads them: every layout to its
// end with result 0, and the catalogue lists every player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/file/file.h"
#include "kit/surface/dib32.h"
#include "kit/surface/vxa_conversion.h"
#include "skin/layout_reader.h"
#include "skin/player_catalogue.h"
#include "support/temp_folder.h"

namespace {

// Falls back to the current folder when the variable is not set, so the paths below become
// relative ones.
std::string BuildDir() {
  const char* value = std::getenv("BRAMBLE_BUILD_DIR");
  return value ? value : ".";
}

// The length test comes first because substr would throw on a name shorter than four characters; a
// bare ".vxa" does not count either.
bool IsVxa(const std::string& path) { return path.size() > 4 && path.substr(path.size() - 4) == ".vxa"; }

// An image is there as a file, or, for a vxa image, as the pair it is made from.
bool ImageIsThere(const std::string& path) {
  // For knob.vxa without a file of its own, both knob_b.bmp and knob_w.bmp must exist; one of the
  // pair is not enough.
  if (std::filesystem::exists(path)) return true;
  if (!IsVxa(path)) return false;
  std::string base = path.substr(0, path.size() - 4);
  return std::filesystem::exists(base + "_b.bmp") && std::filesystem::exists(base + "_w.bmp");
}

// What a layout must yield. The sizes are compared with the right and bottom members of the window
// and movie rectangles.
struct Expected {
  std::string folder;
  int width, height;
  int movieWidth, movieHeight;
};

// Each layout is read into a fresh description, so nothing carries over from the player before.
// The compact player has a movie of 0 by 0, which still has to be defined explicitly. A failed
// read reports the line it stopped at.
TEST(PlayerReading, ShippedLayoutsReadToTheEnd) {
  const std::vector<std::pair<std::string, Expected>> players = {
      {BuildDir() + "/player/default", {"default", 420, 324, 320, 180}},
      {BuildDir() + "/player/compact", {"compact", 300, 60, 0, 0}},
      {BuildDir() + "/data/staging/moss", {"moss", 320, 236, 256, 144}},  // what the archive holds
  };
  for (const auto& [path, expected] : players) {
    SkinDescription description;
    LayoutReadResult read = ReadLayoutFile(path, description);
    EXPECT_EQ(read.result, 0) << expected.folder << " line " << read.line;
    EXPECT_EQ(description.windowRect.right, expected.width) << expected.folder;
    EXPECT_EQ(description.windowRect.bottom, expected.height) << expected.folder;
    EXPECT_TRUE(description.movieDefined) << expected.folder << ": without #movie it would keep the last player's";
    EXPECT_EQ(description.movieRect.right, expected.movieWidth) << expected.folder;
    EXPECT_EQ(description.movieRect.bottom, expected.movieHeight) << expected.folder;
    EXPECT_FALSE(description.imageList.empty());
    for (const std::string& image : description.imageList) EXPECT_TRUE(ImageIsThere(image)) << image;
  }
}

// The scan fills two parallel lists, where infos[i] belongs to folders[i]. Their sizes are
// asserted equal first, because the lookup below finds a position in one and uses it as an index
// into the other.
TEST(PlayerReading, CatalogueListsTheShippedPlayers) {
  std::vector<PlayerInfo> infos;
  std::vector<std::string> folders;
  ScanPlayerCatalogue(CFile::MakeFullName(BuildDir() + "/player"), infos, folders);
  ASSERT_EQ(infos.size(), folders.size());
  auto listed = [&](const std::string& folder, const std::string& name) {
    auto at = std::find(folders.begin(), folders.end(), folder);
    return at != folders.end() && infos[at - folders.begin()].name == name;
  };
  EXPECT_TRUE(listed("default", "Bramble"));
  EXPECT_TRUE(listed("compact", "Compact"));
  EXPECT_TRUE(listed("moss", "Moss")) << "player/moss is empty: its layout comes from player/moss.dat";
}

// True when some pixel is neither fully transparent nor fully opaque.
bool IsTranslucent(const CDIB32& picture) {
  for (int y = 0; y < picture.GetHeight(); ++y) {
    for (int x = 0; x < picture.GetWidth(); ++x) {
      // Alpha is the top byte of the pixel: 0x80FFFFFF gives 128, which counts as translucent,
      // while 0 and 255 do not.
      std::uint32_t alpha = picture.GetPixel(x, y) >> 24;
      if (alpha > 0 && alpha < 255) return true;
    }
  }
  return false;
}

// Goes beyond checking that the files exist: each listed picture is decoded with the same class
// the skin code's images use here, and must come out with pixels in it.
TEST(PlayerReading, EveryImageOfTheInstalledPlayersLoads) {
  for (std::string folder : {"default", "compact"}) {
    SkinDescription description;
    ASSERT_EQ(ReadLayoutFile(BuildDir() + "/player/" + folder, description).result, 0) << folder;
    for (const std::string& image : description.imageList) {
      CDIB32 picture;
      EXPECT_EQ(picture.Load(image), 0) << image;
      EXPECT_FALSE(picture.IsEmpty()) << image;
      if (IsVxa(image)) {
        // An alpha channel alone proves little, as it could be 255 throughout; at least one pixel
        // in between shows that there is something to blend.
        EXPECT_TRUE(picture.HasAlpha() && IsTranslucent(picture)) << image << " should blend";
      }
    }
  }
}

TEST(PlayerReading, DefaultBackgroundCutsTheWindowToItsOutline) {
  // The window's shape leaves out every background pixel whose value is 0.
  CDIB32 back;
  ASSERT_EQ(back.Load(BuildDir() + "/player/default/back.bmp"), 0);
  // The whole 32-bit value is compared, alpha included. Two opposite corners must be cut away and
  // the centre must stay, so neither an empty nor a full rectangle would pass.
  EXPECT_EQ(back.GetPixel(0, 0), 0u);
  EXPECT_EQ(back.GetPixel(back.GetWidth() - 1, back.GetHeight() - 1), 0u);
  EXPECT_NE(back.GetPixel(back.GetWidth() / 2, back.GetHeight() / 2), 0u);
}

// Follows the archive player from layout to pictures in a temporary folder, since the conversion
// writes a new file that should not end up in the build tree. The order matters: read the layout,
// see that the vxa is listed but absent, make it, then load everything.
TEST(PlayerReading, ArchivePlayerLoadsFromItsDatAndMakesItsVxa) {
  // A fresh copy of what we ship: the archive and an empty folder beside it.
  const TempFolder root;
  std::filesystem::create_directories(root.Path("player/moss"));
  std::filesystem::copy_file(BuildDir() + "/player/moss.dat", root.Path("player/moss.dat"));
  std::string folder = root.Path("player/moss");

  SkinDescription description;
  LayoutReadResult read = ReadLayoutFile(folder, description);
  ASSERT_EQ(read.result, 0) << "line " << read.line;
  EXPECT_EQ(description.playerName, "Moss");
  std::string knob = folder + "/knob.vxa";
  // The list holds full paths, so the search is for the folder and name together. If the knob were
  // not listed, the conversion would have nothing to make.
  ASSERT_NE(std::find(description.imageList.begin(), description.imageList.end(), knob), description.imageList.end());
  // Shows that reading the layout does not create the image, so its presence further down is the
  // work of the conversion.
  EXPECT_FALSE(std::filesystem::exists(knob));

  // Has to run before the loads below, because the list includes knob.vxa, which has no file until
  // now.
  vxa_conversion::MakeMissingVxaImages(description.imageList);
  EXPECT_TRUE(std::filesystem::exists(knob)) << "made from knob_b.bmp and knob_w.bmp in the archive";
  for (const std::string& image : description.imageList) {
    CDIB32 picture;
    EXPECT_EQ(picture.Load(image), 0) << image;
    EXPECT_FALSE(picture.IsEmpty()) << image;
  }
  CDIB32 knobPicture;
  ASSERT_EQ(knobPicture.Load(knob), 0);
  EXPECT_TRUE(IsTranslucent(knobPicture));
}

}  // namespace
