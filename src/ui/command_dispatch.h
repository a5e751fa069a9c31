// CCommandDispatch: the command table (ui/command_table.h) over the rooms
// of one player window: it runs a command's handler and answers its rules.
// Every WM_COMMAND number the window receives runs here, whoever sent it
// (the menu, a key, a skin button, the playlist window, the player); the
// menu, the keys, the skin's buttons and the media controls ask here
// whether a command is enabled or checked.
// UI thread only.
#pragma once

#include "ui/command_rooms.h"
#include "ui/command_table.h"

class CCommandDispatch {
 public:
  explicit CCommandDispatch(CommandRooms rooms) : rooms_(rooms) {}

  // The row's handler: 1 done, 0 for a number no row has, a cancelled
  // dialog or a failed full-screen switch.
  int Run(int id);
  // The row's rules; false for a number no row has.
  bool IsEnabled(int id);
  bool IsChecked(int id);
  // The rules of a row, for one of its numbers (any for a submenu's row).
  bool IsEnabled(const CommandRow& row, int id);
  bool IsChecked(const CommandRow& row, int id);
  // The items of a row of several numbers.
  std::vector<MenuEntry> Fill(const CommandRow& row);

 private:
  CommandRooms rooms_;
};
