// The one table of the player window's commands. Each row is one command
// (kit/window/commands.h numbers it): its menu item, its keys, when it is
// enabled and checked, and its handler, which calls the room that owns the
// state it changes (CommandRooms). Everything that offers commands reads
// this table: the popup menu builds its items and their states from it,
// the key map (player_keys) its keys and --help its lines, the media
// controls their Can* properties, and the skin's buttons the states they
// show; every WM_COMMAND number, from the menu, a key, a skin button or
// another part of the program, runs its row's handler (CCommandDispatch).
//
// Adding a command: one row here and one handler in the room that owns
// its state, e.g.
//   {.id = command::kShuffle, .text = QT_TRANSLATE_NOOP("CPopupMenu", "Shuffle"), .menu = MenuId::kOptions,
//    .checked = [](CommandRooms& r, int) { return r.playlist.IsShuffled(); },
//    .run = [](CommandRooms& r, int) { return r.playlist.ToggleShuffle(); }},
// UI thread only.
#pragma once

#include <string>
#include <vector>

#include "kit/window/keys.h"

struct CommandRooms;

// The menus of the popup menu, the popup itself first.
enum class MenuId { kNone, kPopup, kRecent, kPlayers, kFullScreen, kOptions, kReplayGain, kSoundOutput };

// A key that sends the command, with exactly these modifiers held.
struct CommandKey {
  int key;           // VK_* or a capital letter
  LPARAM modifiers;  // kKeyShift, kKeyControl, kKeyAlt
  const char* name;  // as --help and the manual page write it
};

// One item of a menu the table fills when the menu opens.
struct MenuEntry {
  std::string text;
  bool checked = false;
  bool enabled = true;
};

// A rule or a handler gets the command's number (for a row of several).
using CommandRule = bool (*)(CommandRooms& rooms, int id);
using CommandHandler = int (*)(CommandRooms& rooms, int id);  // 1 done, 0 not (cancelled, failed)
using MenuFill = std::vector<MenuEntry> (*)(CommandRooms& rooms);

struct CommandRow {
  int id = 0;      // 0 for the row of a submenu
  int lastId = 0;  // a row of the numbers id to lastId (fill's items, in order); 0: id alone
  // The menu item: its English text (translation context CPopupMenu, or
  // a plain literal that stays as it is), the menu that holds it, a
  // separator before it. A row without a menu has no item.
  const char* text = nullptr;
  MenuId menu = MenuId::kNone;
  bool separatorBefore = false;
  MenuId submenu = MenuId::kNone;  // this row's item opens that menu
  bool checkable = false;
  MenuFill fill = nullptr;  // the items of a row of several numbers, first in their menu
  // The keys, whether they act again while held, and what --help says
  // they do (translation context player_keys).
  std::vector<CommandKey> keys = {};
  bool keysRepeat = false;
  const char* keyHelp = nullptr;
  // When the command can act (its menu item enabled, its skin button
  // pressable, the media controls' Can*); null: always. A key acts only
  // when its command's menu item, if it has one, is enabled.
  CommandRule enabled = nullptr;
  CommandRule checked = nullptr;  // null: never
  CommandHandler run = nullptr;
};

// Every row: the popup menu's in menu order, the others before them.
const std::vector<CommandRow>& CommandTable();

// The row of a command number (a row of several numbers holds it); null
// for a number no row has.
const CommandRow* FindCommand(int id);
