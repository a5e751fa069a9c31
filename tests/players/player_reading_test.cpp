// The shipped players read as the player reads them: every layout to its
// end with result 0, and the catalogue lists every player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/file/file.h"
#include "skin/layout_reader.h"
#include "skin/player_catalogue.h"

namespace {

std::string BuildDir() {
  const char* value = std::getenv("BRAMBLE_BUILD_DIR");
  return value ? value : ".";
}

bool IsVxa(const std::string& path) { return path.size() > 4 && path.substr(path.size() - 4) == ".vxa"; }

// An image is there as a file, or, for a vxa image, as the pair it is made from.
bool ImageIsThere(const std::string& path) {
  if (std::filesystem::exists(path)) return true;
  if (!IsVxa(path)) return false;
  std::string base = path.substr(0, path.size() - 4);
  return std::filesystem::exists(base + "_b.bmp") && std::filesystem::exists(base + "_w.bmp");
}

struct Expected {
  std::string folder;
  int width, height;
  int movieWidth, movieHeight;
};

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
#ifdef BRAMBLE_ARCHIVE_PLAYER_PACKED
  EXPECT_TRUE(listed("moss", "Moss")) << "player/moss is empty: its layout comes from player/moss.dat";
#endif
}

}  // namespace
