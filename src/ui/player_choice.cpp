#include "ui/player_choice.h"

#include "kit/file/path.h"
#include "skin/classic/classic_players.h"
#include "ui/player_control.h"

CPlayerChoice::CPlayerChoice(IPlayerControl& player) : player_(player), currentName_(player.GetPlayerName()) {}

std::vector<MenuEntry> CPlayerChoice::MenuEntries() const {
  std::vector<MenuEntry> entries;
  for (const std::string& name : player_.GetPlayerNames())
    entries.push_back({path::ToDisplayText(name), name == currentName_});
  return entries;
}

int CPlayerChoice::ChangePlayer(int index) {
  const std::vector<std::string> names = player_.GetPlayerNames();
  const std::vector<std::string> folders = player_.GetPlayerFolders();
  if (index >= static_cast<int>(names.size()) || index >= static_cast<int>(folders.size())) return 0;
  const std::string current = player_.GetPlayerFolder();
  player_.SetPlayerFolder(folders[index]);
  if (!player_.ApplyLayout()) {
    player_.SetPlayerFolder(current);
    return 1;
  }
  currentName_ = names[index];
  return 1;
}

DropFiles CPlayerChoice::InstallSkins(const DropFiles& drop) {
  DropFiles others;
  std::string firstSkin;
  for (const std::string& name : drop.names) {
    if (!IsClassicSkinFile(name)) {
      others.names.push_back(name);
      continue;
    }
    const std::string folder = player_.InstallPlayer(name);
    if (firstSkin.empty()) firstSkin = folder;
  }
  if (!firstSkin.empty()) {
    player_.SetPlayerFolder(firstSkin);
    if (player_.ApplyLayout()) currentName_ = player_.GetPlayerName();
  }
  return others;
}
