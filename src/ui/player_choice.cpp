/*
 * Changes the shown player for both the player menu and the gallery. A menu index, a gallery
 * folder and dropped skin files all end in Take, which puts the old folder back when the new one
 * does not load, and the ticked name follows only a Take that succeeded. Names and folders are
 * asked of the player on each call and paired by index.
 */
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
  // Both sizes are checked as the lists come from separate calls: with 3 names and 2 folders,
  // index 2 gives 0.
  if (index >= static_cast<int>(names.size()) || index >= static_cast<int>(folders.size())) return 0;
  // A player that does not load keeps the old name, yet the result is still 1; ChoosePlayer
  // therefore compares folders to learn the outcome.
  if (Take(folders[index])) currentName_ = names[index];
  return 1;
}

bool CPlayerChoice::Take(const std::string& folder) {
  const std::string current = player_.GetPlayerFolder();
  // ApplyLayout takes no folder, so the new one is set first; the old one has to be read before
  // that.
  player_.SetPlayerFolder(folder);
  if (player_.ApplyLayout()) return true;
  player_.SetPlayerFolder(current);
  return false;
}

DropFiles CPlayerChoice::InstallSkins(const DropFiles& drop) {
  DropFiles others;
  std::vector<std::string> skins;
  for (const std::string& name : drop.names) (IsClassicSkinFile(name) ? skins : others.names).push_back(name);
  const std::vector<std::string> installed = InstallSkins(skins);
  // The first that could be installed, not the first dropped: when the first of two fails, the
  // second is taken.
  if (!installed.empty() && Take(installed.front())) currentName_ = player_.GetPlayerName();
  return others;
}

std::vector<GalleryPlayer> CPlayerChoice::GetPlayers() {
  const std::vector<std::string> names = player_.GetPlayerNames();
  const std::vector<std::string> folders = player_.GetPlayerFolders();
  std::vector<GalleryPlayer> players;
  for (std::size_t i = 0; i < names.size() && i < folders.size(); ++i)
    players.push_back({folders[i], path::ToDisplayText(names[i])});
  return players;
}

std::string CPlayerChoice::GetCurrentFolder() { return player_.GetPlayerFolder(); }

// As the player menu's item of that folder.
bool CPlayerChoice::ChoosePlayer(const std::string& folder) {
  const std::vector<std::string> folders = player_.GetPlayerFolders();
  for (std::size_t i = 0; i < folders.size(); ++i)
    if (folders[i] == folder) {
      ChangePlayer(static_cast<int>(i));
      return player_.GetPlayerFolder() == folder;
    }
  return false;
}

std::vector<std::string> CPlayerChoice::InstallSkins(const std::vector<std::string>& files) {
  std::vector<std::string> installed;
  for (const std::string& file : files) {
    if (!IsClassicSkinFile(file)) continue;
    const std::string folder = player_.InstallPlayer(file);
    if (!folder.empty()) installed.push_back(folder);
  }
  return installed;
}
