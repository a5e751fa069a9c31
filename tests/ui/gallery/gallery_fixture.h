// Installed players for the gallery's tests, in a test folder that is the
// program's folder (skin/skin_test_folder.h): two players of the fixture
// skin, one whose layout is broken, a classic skin file and a file that
// only looks like one; and a player over that folder's real catalogue
// and classic skin import, which loads a player when its preview can be
// drawn, as the real one does.
#pragma once

#include <string>
#include <vector>

#include "classic_skin_fixture.h"
#include "skin/classic/classic_players.h"
#include "skin/fixture_player.h"
#include "skin/player_catalogue.h"
#include "skin/skin_preview.h"
#include "ui/ui_fakes.h"

namespace gallery_fixture {

// A line with five numbers: the layout is refused at line 3.
inline const char* const kBrokenLayout =
    "#name Broken\r\n#window 64, 40\r\n#main_window back.bmp, 0, 0, 64, 40, 0\r\n";

inline void WritePlayers(const SkinTestFolder& folder) {
  fixture::WritePlayer(folder, "default", fixture::Layout("First"));
  fixture::WritePlayer(folder, "second", fixture::Layout("Second"));
  folder.Put("player/broken/layout.txt", kBrokenLayout);
  classic_fixture::WriteArchive(folder.Path("player/Blue.wsz"));
  // Begins as a ZIP archive does, so the menu lists it, but is none.
  folder.Put("player/Fake.wsz", std::string("PK\x03\x04 not an archive"));
}

// The players as the catalogue lists them; loads what can be drawn.
class CataloguePlayer : public RecordingPlayer {
 public:
  CataloguePlayer() : RecordingPlayer(nullptr) { playerFolder = "default"; }

  std::vector<std::string> GetPlayerNames() override {
    std::vector<std::string> names;
    for (const PlayerInfo& info : Scan().first) names.push_back(info.name);
    return names;
  }
  std::vector<std::string> GetPlayerFolders() override { return Scan().second; }
  bool ApplyLayout() override {
    RecordingPlayer::ApplyLayout();
    return RenderSkinPreview(ResolvePlayerPath(playerFolder)).problem.empty();
  }
  std::string InstallPlayer(const std::string& file) override {
    RecordingPlayer::InstallPlayer(file);
    return InstallClassicSkin(file, PlayerRootForNewPlayers());
  }

 private:
  static std::pair<std::vector<PlayerInfo>, std::vector<std::string>> Scan() {
    std::pair<std::vector<PlayerInfo>, std::vector<std::string>> lists;
    ScanPlayerCatalogue(PlayerRoots(), lists.first, lists.second);
    return lists;
  }
};

}  // namespace gallery_fixture
