// CPlayerChoice: which player (skin folder) the window shows: the player
// menu's items with the current one ticked, a change of player from it,
// and classic skin files dropped onto the window, which are installed and
// the first of which becomes the player. A player that cannot be loaded
// is not taken: the current one stays, ticked in the menu and named in
// the settings, so it is the one the next start loads.
// UI thread only.
#pragma once

#include <string>
#include <vector>

#include "kit/window/messages.h"
#include "ui/command_table.h"

class IPlayerControl;

class CPlayerChoice {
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

 private:
  IPlayerControl& player_;
  std::string currentName_;
};
