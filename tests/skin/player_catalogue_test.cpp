// The catalogue of installed players: both lists in step, whatever the
// entries of the player folder hold.
#include "skin/player_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "skin_test_folder.h"

namespace {

// A temporary player folder is filled with good, broken and missing layouts, and the scan must
// return two lists in which the same index means the same player. A folder counts as soon as it
// has a layout file, even one without a name; a folder without one and a plain file are left out.
// The second half checks which folders are searched at all, given the environment.
TEST(Catalogue, ListsReadablePlayersInStepAndSkipsTheRest) {
  SkinTestFolder folder;
  folder.Put("player/alpha/layout.txt", "#name Alpha\r\n#author Ann\r\n#window 1, 1\r\n");
  folder.Put("player/beta/readme.txt", "no layout here");
  folder.Put("player/gamma/layout.txt", "#author \r\n#name Gamma\r\n" + std::string(300, 'x') + "\r\n#name Late\r\n");
  folder.Put("player/delta/layout.txt", "// nothing but a comment\r\n");
  folder.Put("player/epsilon/layout.txt", "#name\r\n#name Two Words\r\n");
  folder.Put("player/plain-file", "#name File");

  std::vector<PlayerInfo> infos;
  std::vector<std::string> folders;
  ScanPlayerCatalogue(folder.Path("player"), infos, folders);
  ASSERT_EQ(infos.size(), folders.size());
  std::map<std::string, PlayerInfo> byFolder;
  // The order in which a directory is listed is not fixed, so the entries are looked up by folder
  // name.
  for (std::size_t i = 0; i < folders.size(); ++i) byFolder[folders[i]] = infos[i];

  EXPECT_EQ(byFolder.size(), 4u);
  EXPECT_FALSE(byFolder.count("beta"));
  EXPECT_FALSE(byFolder.count("plain-file"));
  EXPECT_EQ(byFolder["alpha"].name, "Alpha");
  EXPECT_EQ(byFolder["alpha"].author, "Ann");
  // A line too long to read ends the scan with what was read before it.
  EXPECT_EQ(byFolder["gamma"].name, "Gamma");
  // An #author with nothing after it gives this default. The "#name Late" behind the 300 letters
  // is never reached.
  EXPECT_EQ(byFolder["gamma"].author, "NoData");
  EXPECT_EQ(byFolder["delta"].name, "");
  // A later #name replaces an earlier one, and only its first word is taken.
  EXPECT_EQ(byFolder["epsilon"].name, "Two");
}

// A classic skin file is listed by its file name, so the menu tells it
// from a player folder of the same stem, and "..wsz" shows as what it is.
TEST(Catalogue, ClassicSkinFilesAreListedByTheirFileNames) {
  SkinTestFolder folder;
  folder.Put("player/good/layout.txt", "#name good\r\n");
  for (const char* file : {"player/good.wsz", "player/..wsz", "player/My Skin.WSZ"}) folder.Put(file, "PK\x03\x04");
  std::vector<PlayerInfo> infos;
  std::vector<std::string> folders;
  ScanPlayerCatalogue(folder.Path("player"), infos, folders);
  ASSERT_EQ(infos.size(), folders.size());
  std::map<std::string, std::string> names;
  for (std::size_t i = 0; i < folders.size(); ++i) names[folders[i]] = infos[i].name;
  EXPECT_EQ(names, (std::map<std::string, std::string>{{"good", "good"},
                                                       {"good.wsz", "good.wsz"},
                                                       {"..wsz", "..wsz"},
                                                       {"My Skin.WSZ", "My_Skin.WSZ"}}));
}

TEST(Catalogue, AMissingPlayerFolderGivesEmptyLists) {
  SkinTestFolder folder;
  // The old entries show that the scan empties the lists and doesn't just append to them.
  std::vector<PlayerInfo> infos{{"old", "old"}};
  std::vector<std::string> folders{"old"};
  ScanPlayerCatalogue(folder.Path("player"), infos, folders);
  EXPECT_TRUE(infos.empty());
  EXPECT_TRUE(folders.empty());
}

struct RootsCase {
  const char* name;
  std::optional<std::string> dataHome;  // relative to the test folder when it starts with "@"
  std::optional<std::string> home;
  std::vector<std::string> userRoots;   // after the program's; "@" = the test folder
};

class PlayerRootsTest : public ::testing::TestWithParam<RootsCase> {};

// The user's folder follows the data-home rules; it is never listed twice.
TEST_P(PlayerRootsTest, ProgramsFolderFirstThenTheUsers) {
  SkinTestFolder folder;
  // Turns "@data" into a path inside the test folder. Text without the mark stays as it is, which
  // is how a relative path gets into the environment, and an empty optional stays empty.
  auto inFolder = [&folder](std::optional<std::string> text) {
    if (text && text->starts_with('@')) text = folder.Path(text->substr(1));
    return text;
  };
  CFile::SetBaseDirectory(folder.Path("bramble/"));
  ScopedEnvironment dataHome("XDG_DATA_HOME", inFolder(GetParam().dataHome));
  ScopedEnvironment home("HOME", inFolder(GetParam().home));
  std::vector<std::string> expected{folder.Path("bramble/player")};
  for (const std::string& root : GetParam().userRoots) expected.push_back(*inFolder(root));
  EXPECT_EQ(PlayerRoots(), expected);
}

// A relative path is passed over: "data" falls back to HOME, and with "home" relative too no user
// folder is left. In the last case "@" is the test folder itself, so the user's path equals the
// program's bramble/player and is not listed again.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, PlayerRootsTest,
    ::testing::Values(
        RootsCase{"DataHome", "@data", "@home", {"@data/bramble/player"}},
        RootsCase{"HomeWhenDataHomeIsUnset", std::nullopt, "@home", {"@home/.local/share/bramble/player"}},
        RootsCase{"HomeWhenDataHomeIsRelative", "data", "@home", {"@home/.local/share/bramble/player"}},
        RootsCase{"NoneWithoutAnAbsoluteFolder", "data", "home", {}},
        RootsCase{"NoneWhenItIsTheProgramsFolder", "@", std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
