// Players from two places: the program's "player" folder and the user's
// $XDG_DATA_HOME/bramble/player. The catalogue lists the program's first,
// a folder name held by both is the program's player, and a player is
// loaded from where the catalogue found it.
#include <algorithm>

#include "player_fixture.h"

namespace {

using namespace fixture;

constexpr std::uint32_t kUserBackground = 0x405060;
const std::string kUserPlayers = "data/bramble/player/";

// The fixture player named `name` in folder `dir` (relative to the test
// folder), drawn on `background`.
void WritePlayerAt(const SkinTestFolder& folder, const std::string& dir, const std::string& name,
                   std::uint32_t background) {
  folder.Put(dir + "/layout.txt", Layout(name));
  WriteImages(folder, dir);
  WriteBmp(folder.Path(dir + "/back.bmp"), TestPicture(64, 40, background));
}

class PlayerFoldersTest : public PlayerTest {
 protected:
  void SetUp() override {
    WritePlayerAt(folder, "player/default", "Fixture", kBackground);
    WritePlayerAt(folder, "player/shared", "ProgramShared", kBackground);
    folder.Put("player/unfinished/readme.txt", "no layout yet");
    WritePlayerAt(folder, kUserPlayers + "own", "Own", kUserBackground);
    WritePlayerAt(folder, kUserPlayers + "shared", "UserShared", kUserBackground);
    WritePlayerAt(folder, kUserPlayers + "unfinished", "Finished", kUserBackground);
    folder.Put(kUserPlayers + "empty/readme.txt", "");
  }

  // Chooses a player as the menu does and reports what the window shows.
  void Choose(const std::string& folderName) {
    player->SetPlayerFolder(folderName);
    ASSERT_TRUE(player->ApplyLayout());
    Frame();
  }
};

TEST_F(PlayerFoldersTest, UserPlayersAreListedAfterTheProgramsEachNameOnce) {
  ASSERT_TRUE(Start());
  const std::vector<std::string> folders = player->GetPlayerFolders();
  const std::vector<PlayerInfo> infos = player->GetPlayerInfoList();
  ASSERT_EQ(folders.size(), 4u);
  ASSERT_EQ(infos.size(), 4u);
  // Each folder lists in its own order; the program's come first.
  std::vector<std::string> programs(folders.begin(), folders.begin() + 2);
  std::sort(programs.begin(), programs.end());
  EXPECT_EQ(programs, (std::vector<std::string>{"default", "shared"}));
  std::vector<std::string> users(folders.begin() + 2, folders.end());
  std::sort(users.begin(), users.end());
  EXPECT_EQ(users, (std::vector<std::string>{"own", "unfinished"}));
  // The lists stay in step: entry i of both is the same player.
  for (std::size_t i = 0; i < folders.size(); ++i) {
    const char* expected = folders[i] == "default" ? "Fixture"
                           : folders[i] == "shared" ? "ProgramShared"
                           : folders[i] == "own"    ? "Own"
                                                    : "Finished";
    EXPECT_EQ(infos[i].name, expected) << folders[i];
  }
}

struct ChoiceCase {
  const char* name;
  std::string folder;      // the chosen folder name
  std::string playerName;  // the "#name" of the copy that loads
  std::string path;        // where it loads from, relative to the test folder
  std::uint32_t background;
};
void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class PlayerChoice : public PlayerFoldersTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PlayerChoice, LoadsTheCopyTheCatalogueListed) {
  ASSERT_TRUE(Start());
  Choose(GetParam().folder);
  EXPECT_EQ(player->GetPlayerName(), GetParam().playerName);
  EXPECT_EQ(player->Skin().GetPlayerPath(), folder.Path(GetParam().path));
  EXPECT_EQ(Pixel(10, 16), GetParam().background);  // the images come from there too
}

INSTANTIATE_TEST_SUITE_P(
    Player, PlayerChoice,
    ::testing::Values(
        ChoiceCase{"UserOnly", "own", "Own", kUserPlayers + "own", kUserBackground},
        ChoiceCase{"InBothPlacesIsTheProgramsOne", "shared", "ProgramShared", "player/shared", kBackground},
        ChoiceCase{"ProgramsCopyWithoutLayout", "unfinished", "Finished", kUserPlayers + "unfinished",
                   kUserBackground},
        ChoiceCase{"CaseOfTheNameIgnored", "OWN", "Own", kUserPlayers + "own", kUserBackground}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerFoldersTest, InitStartsWithAUserPlayerAndAMissingOneIsTheProgramsName) {
  player = std::make_unique<CPlayer>(&app, nullptr);
  player->SetPlayerFolder("own");
  ASSERT_TRUE(player->Init());
  EXPECT_EQ(player->GetPlayerName(), "Own");
  EXPECT_EQ(player->Skin().GetMainPlane().GetPixel(10, 10) & 0xFFFFFF, kUserBackground);
  // No copy anywhere: the program's name.
  EXPECT_EQ(ResolvePlayerPath("empty"), folder.Path("player/empty"));
}

}  // namespace
