// A classic skin imported and played: what the assembled player draws
// from it, and the shape of its window.
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "classic_skin_fixture.h"
#include "player_fixture.h"
#include "skin/classic/classic_import.h"
#include "skin/classic/classic_players.h"
#include "skin/classic/classic_skin.h"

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
  EXPECT_EQ(player->Skin().GetWindowRect(), (RECT{0, 0, 275, 116}));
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
  EXPECT_EQ(player->Skin().GetMainPlane().GetPixel(274, 115), 0u);  // cut out
  EXPECT_NE(player->Skin().GetMainPlane().GetPixel(258, 115), 0u);
  EXPECT_NE(player->Skin().GetMainPlane().GetPixel(kBlackPixelX, kBlackPixelY), 0u);  // black art stays
}

// A .wsz in the player folder is a player of the menu, imported into the
// cache when it is chosen and again only when the file changes.
class ClassicSkinFileTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    ASSERT_TRUE(WriteArchive(folder.Path("player/Blue Steel.wsz")));
    folder.Put("player/broken.wsz", "no archive");
  }
  std::string Cached() const { return folder.Path("cache/bramble/players/Blue Steel"); }
};

TEST_F(ClassicSkinFileTest, IsListedUnderItsNameAndImportedWhenChosen) {
  ASSERT_TRUE(Start());
  const std::vector<std::string> folders = player->GetPlayerFolders();
  const std::vector<PlayerInfo> infos = player->GetPlayerInfoList();
  const auto at = std::find(folders.begin(), folders.end(), "Blue Steel.wsz");
  ASSERT_NE(at, folders.end());
  EXPECT_EQ(infos[at - folders.begin()].name, "Blue_Steel");
  EXPECT_FALSE(std::filesystem::exists(Cached()));  // listing imports nothing

  player->SetPlayerFolder("Blue Steel.wsz");
  ASSERT_TRUE(player->ApplyLayout());
  EXPECT_EQ(player->GetPlayerName(), "Blue_Steel");  // what the menu showed
  EXPECT_EQ(player->Skin().GetPlayerPath(), Cached());
  EXPECT_EQ(player->Skin().GetWindowRect(), (RECT{0, 0, 275, 116}));
  Frame();
  EXPECT_EQ(Pixel(230, 40), kMain);

  folder.Put("cache/bramble/players/Blue Steel/left.txt", "");
  ASSERT_TRUE(player->ApplyLayout());
  EXPECT_TRUE(std::filesystem::exists(Cached() + "/left.txt"));  // the copy was still good
  ASSERT_TRUE(WriteArchive(folder.Path("player/Blue Steel.wsz"), {.png = true}));
  std::filesystem::last_write_time(folder.Path("player/Blue Steel.wsz"),
                                   std::filesystem::last_write_time(Cached()) + std::chrono::seconds(5));
  ASSERT_TRUE(player->ApplyLayout());
  EXPECT_FALSE(std::filesystem::exists(Cached() + "/left.txt"));  // imported again
}

TEST_F(ClassicSkinFileTest, ABrokenOneFailsToLoadAndTheOldSkinStays) {
  ASSERT_TRUE(Start());
  player->SetPlayerFolder("broken.wsz");
  EXPECT_FALSE(player->ApplyLayout());
  EXPECT_EQ(player->GetPlayerName(), "Fixture");
  EXPECT_FALSE(std::filesystem::exists(folder.Path("cache/bramble/players/broken")));
}

// A dropped skin is copied beside the others and imported; a file that is
// no skin never takes the place of one.
TEST_F(ClassicSkinFileTest, InstallingCopiesAndImportsButNeverReplacesASkinWithJunk) {
  ASSERT_TRUE(WriteArchive(folder.Path("downloads/Drop.wsz")));
  EXPECT_EQ(InstallClassicSkin(folder.Path("downloads/Drop.wsz"), folder.Path("player")), "Drop.wsz");
  EXPECT_TRUE(CFile::Exists(folder.Path("player/Drop.wsz")));
  EXPECT_TRUE(CFile::Exists(folder.Path("cache/bramble/players/Drop/layout.txt")));

  folder.Put("downloads/Blue Steel.wsz", "no archive");
  EXPECT_EQ(InstallClassicSkin(folder.Path("downloads/Blue Steel.wsz"), folder.Path("player")), "");
  std::vector<std::string> notes;
  ClassicSkinFiles files;
  ClassicSkin skin;
  EXPECT_TRUE(files.Open(folder.Path("player/Blue Steel.wsz")) && LoadClassicSkin(files, skin, notes));
}

}  // namespace
