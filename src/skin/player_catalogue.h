// The catalogue of installed players: every entry of the "player" folder
// whose layout.txt can be read, with the name and author it declares.
// The info list and the folder list always describe the same players in
// the same order (the player menu pairs them by index).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct PlayerInfo {
  std::string name;
  std::string author;
};

// "#name" and "#author" of one layout text. A line too long to read ends
// the scan: the player is listed with what was read before it.
PlayerInfo ReadPlayerInfo(const std::uint8_t* data, std::size_t size, const std::string& entryPath);

// Scans playerRoot (a full path) into both lists, emptying them first.
void ScanPlayerCatalogue(const std::string& playerRoot, std::vector<PlayerInfo>& infos,
                         std::vector<std::string>& folders);
