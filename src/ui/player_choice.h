// CPlayerChoice: which player (skin folder) the window shows: the player
// menu's items with the current one ticked, a change of player from it or
// from the player gallery, and classic skin files dropped onto the window,
// which are installed and the first of which becomes the player, or onto
// the gallery, which lists them. A player that cannot be loaded is not
// taken: the current one stays, ticked in the menu and named in the
// settings, so it is the one the next start loads.
// UI thread only.
#pragma once

#include <string>
#include <vector>

#include "kit/window/messages.h"
#include "ui/command_table.h"
#include "ui/gallery/gallery_host.h"

class IPlayerControl;

class CPlayerChoice : public IGalleryHost {
 public:
  explicit CPlayerChoice(IPlayerControl& player);

  // The player menu: one item per player, the current one checked.
  std::vector<MenuEntry> MenuEntries() const;
  // Entry index of the player menu (both catalogue lists describe the same
  // player at the same index): 1, or 0 for an index past the lists.
  int ChangePlayer(int index);
  // Installs the classic skin files among the dropped ones, the first as
  // the player; the other files.
  DropFiles InstallSkins(const DropFiles& drop);

  const std::string& GetCurrentName() const { return currentName_; }

  // IGalleryHost: the same players and rules for the gallery.
  std::vector<GalleryPlayer> GetPlayers() override;
  std::string GetCurrentFolder() override;
  bool ChoosePlayer(const std::string& folder) override;
  std::vector<std::string> InstallSkins(const std::vector<std::string>& files) override;

 private:
  // Loads the player folder; true when taken, else the one shown stays.
  bool Take(const std::string& folder);

  IPlayerControl& player_;
  std::string currentName_;
};
