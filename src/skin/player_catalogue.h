// The catalogue of installed players, and where a player folder lives.
//
// Players are found in two places: the program's "player" folder, then the
// user's $XDG_DATA_HOME/bramble/player (~/.local/share/bramble/player), so
// that an installed copy nobody may write to still takes players of the
// user's own. A folder name found in both places is the program's player.
//
// The catalogue is every entry of those folders whose layout.txt can be
// read (and is no larger than a layout may be), with the name and author
// it declares, and every classic skin file
// (".wsz") there that looks like one (LooksLikeClassicSkin), under the
// name of its file, ".wsz" included; such a player is imported on
// first use (skin/classic/classic_players.h). The info list and the folder
// list always describe the same players in the same order (the player menu
// pairs them by index).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct PlayerInfo {
  std::string name;
  std::string author;
};

// The folders players come from, as full paths, program's first. The
// user's is left out when neither XDG_DATA_HOME nor HOME is an absolute
// path, or when it is the program's own folder.
std::vector<std::string> PlayerRoots();

// The index of the first root in which name/layout.txt can be read (as a
// plain file or from the archive name.dat), or which holds the classic
// skin file name; -1 when none. The one rule that decides which copy of a
// player is loaded and listed.
int FindPlayerRoot(const std::string& name, const std::vector<std::string>& roots);

// The full path of the player folder `name`: in the root FindPlayerRoot
// picks, in the program's folder when none holds it. For a classic skin
// file, the folder imported from it.
std::string ResolvePlayerPath(const std::string& name);

// Where new players go (imports, dropped skins): the program's "player"
// folder when it exists and may be written and the copy is not an
// installed one, else the user's.
std::string PlayerRootForNewPlayers();

// "#name" and "#author" of one layout text. A line too long to read ends
// the scan: the player is listed with what was read before it.
PlayerInfo ReadPlayerInfo(const std::uint8_t* data, std::size_t size, const std::string& entryPath);

// Scans the roots (full paths) in order into both lists, emptying them
// first; each root in its listing order, each player once.
void ScanPlayerCatalogue(const std::vector<std::string>& roots, std::vector<PlayerInfo>& infos,
                         std::vector<std::string>& folders);
inline void ScanPlayerCatalogue(const std::string& playerRoot, std::vector<PlayerInfo>& infos,
                                std::vector<std::string>& folders) {
  ScanPlayerCatalogue(std::vector<std::string>{playerRoot}, infos, folders);
}
