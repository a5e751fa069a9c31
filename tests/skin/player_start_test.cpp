// The start with a saved player that cannot be loaded: "default", else
// the first player that loads, takes its place and the user is told once;
// only when no player loads does the start fail.
#include <unistd.h>

#include <fstream>
#include <functional>

#include "player_fixture.h"

namespace {

using namespace fixture;

// Puts a saved player that may not load before the start and checks which player is shown, what
// the user is told and which name is saved. SetUp writes setting.ini naming "broken", and the
// player folders are written before Start() builds the player. The results are then read from the
// player, the app's messages and, once the player is destroyed, setting.ini again. WithWindow
// supplies layouts that differ from the fixture's only in name and window size.
std::string WithWindow(const std::string& window) {
  std::string layout = Layout("Broken");
  const std::size_t at = layout.find("#window 64, 40");
  // 14 is the length of "#window 64, 40". If the fixture's layout had another size, find would
  // return npos and replace would throw.
  layout.replace(at, 14, "#window " + window);
  return layout;
}

// Call it after player.reset(), since the settings are written when the player is destroyed. A
// file that cannot be read gives an empty string.
std::string SavedSettings(const SkinTestFolder& folder) {
  std::ifstream in(folder.Path("setting.ini"));
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct BrokenCase {
  const char* name;
  std::function<void(const SkinTestFolder&)> make;  // player/broken as it is found
};

const BrokenCase kBroken[] = {
    {"MissingFolder", [](const SkinTestFolder&) {}},
    {"MalformedLayout", [](const SkinTestFolder& f) { WritePlayer(f, "broken", WithWindow("64")); }},
    {"LayoutOver1MiB",
     [](const SkinTestFolder& f) {
       WritePlayer(f, "broken", Layout("Broken"));
       // The layout's own lines are valid and only the size is wrong: zeros extend it to 3 GiB
       // without filling the disk.
       ASSERT_EQ(truncate(f.Path("player/broken/layout.txt").c_str(), off_t{3} << 30), 0);  // sparse
     }},
    {"WindowOf30000", [](const SkinTestFolder& f) { WritePlayer(f, "broken", WithWindow("30000, 30000")); }},
    {"WindowWithoutWidth", [](const SkinTestFolder& f) { WritePlayer(f, "broken", WithWindow("0, 40")); }},
    {"ArchiveOf2To32Records",
     [](const SkinTestFolder& f) {
       std::filesystem::create_directories(f.Path("player/broken"));
       // The explicit length covers the eight letters and the four FF bytes.
       f.Put("player/broken.dat", std::string("rumapkEx\xFF\xFF\xFF\xFF", 12));
       ASSERT_EQ(truncate(f.Path("player/broken.dat").c_str(), off_t{4} << 30), 0);
     }},
};

class StartFallback : public PlayerTest, public ::testing::WithParamInterface<BrokenCase> {
 protected:
  // Replaces the base SetUp, so the good default has to be written here. "broken" is made before
  // the settings name it.
  void SetUp() override {
    WritePlayer(folder, "default");
    GetParam().make(folder);
    folder.Put("setting.ini", "[skin]\r\nplayer=broken\r\n");
  }
};

TEST_P(StartFallback, ShowsTheDefaultPlayerSaysSoOnceAndSavesIt) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(player->GetPlayerName(), "Fixture");
  Frame();
  EXPECT_EQ(Pixel(1, 1), kBackground);
  ASSERT_EQ(app.GetMessages().size(), 1u);
  // The message gives folder names, not the "#name" of the layout, which is "Fixture" here.
  EXPECT_EQ(app.GetMessages()[0], "The player \"broken\" cannot be loaded, so \"default\" is shown instead.");
  player.reset();  // saves the settings
  EXPECT_NE(SavedSettings(folder).find("player=default\r\n"), std::string::npos) << SavedSettings(folder);
}

INSTANTIATE_TEST_SUITE_P(Player, StartFallback, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

class StartWithoutDefault : public PlayerTest {
 protected:
  // No player is written here: each test adds its own, and a "default" it adds may be broken too.
  void SetUp() override { folder.Put("setting.ini", "[skin]\r\nplayer=broken\r\n"); }
};

TEST_F(StartWithoutDefault, TheFirstPlayerThatLoadsIsShown) {
  // A height is missing, so "default" exists but fails as well and the search has to go on to
  // "other".
  WritePlayer(folder, "default", WithWindow("64"));
  WritePlayer(folder, "other", Layout("Other"));
  ASSERT_TRUE(Start());
  EXPECT_EQ(player->GetPlayerName(), "Other");
  EXPECT_EQ(app.GetMessages(),
            std::vector<std::string>{"The player \"broken\" cannot be loaded, so \"other\" is shown instead."});
}

TEST_F(StartWithoutDefault, NoPlayerThatLoadsFailsTheStartAndKeepsTheSavedName) {
  WritePlayer(folder, "default", WithWindow("64"));
  ASSERT_FALSE(Start());
  EXPECT_TRUE(app.GetMessages().empty());
  player.reset();
  // Nothing took the place of "broken", so the saved name must survive even the save at
  // destruction.
  EXPECT_NE(SavedSettings(folder).find("player=broken\r\n"), std::string::npos) << SavedSettings(folder);
}

TEST_F(StartWithoutDefault, ASavedPlayerThatLoadsIsShownWithoutAWord) {
  WritePlayer(folder, "broken", Layout("Mended"));
  ASSERT_TRUE(Start());
  EXPECT_EQ(player->GetPlayerName(), "Mended");
  EXPECT_TRUE(app.GetMessages().empty());
}

// A player chosen later that cannot be loaded changes nothing: the one
// shown stays, drawn as before.
TEST_F(StartWithoutDefault, APlayerThatFailsLaterLeavesTheCurrentOneAsItWas) {
  WritePlayer(folder, "broken", Layout("Shown"));
  // This layout is named "Broken", so a partly applied load would show in the name as well as in
  // the size.
  WritePlayer(folder, "wide", WithWindow("30000, 30000"));
  ASSERT_TRUE(Start());
  player->SetPlayerFolder("wide");
  EXPECT_FALSE(player->ApplyLayout());
  EXPECT_EQ(player->GetPlayerName(), "Shown");
  EXPECT_EQ(player->Skin().GetPlayerPath(), folder.Path("player/broken"));
  EXPECT_EQ(player->Skin().GetWindowRect(), (RECT{0, 0, 64, 40}));
  // Frame() sizes its surface from the window's rectangle, so a leftover 30000 by 30000 would ask
  // for 900 million pixels.
  Frame();
  EXPECT_EQ(Pixel(1, 1), kBackground);
}

}  // namespace
