// The player window's keys, as the command table (ui/command_table.h)
// gives them to its commands: what each key does in the player window (in
// every display mode), as the command it sends. Tab, Shift+Tab and Enter
// are not here: they belong to the keyboard focus of the skin's controls,
// which also takes Space while one of them has it.
#pragma once

#include <string>
#include <vector>

#include "kit/window/keys.h"

namespace player_keys {

struct Binding {
  int key;           // VK_* or a capital letter
  LPARAM modifiers;  // kKeyShift, kKeyControl, kKeyAlt: exactly these held
  int command;       // a command of kit/window/commands.h
  bool repeats;      // acts again while the key is held
  const char* keyName;
  const char* meaning;
};

// Every key of the command table, in the table's order.
const std::vector<Binding>& Bindings();

// The command of WM_KEYDOWN's parameters; 0 when the key has none (or is
// a repeat of one that does not repeat).
int CommandFor(int key, LPARAM modifiers);

// The keys for people, one "  KEY  MEANING" line each.
std::string Help();

}  // namespace player_keys
