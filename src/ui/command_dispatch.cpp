/*
 * Looks up a number's row, then calls the row's function pointers with the rooms held here. Null
 * pointers are tested before each call, and the two rules fall back opposite ways: enabled to
 * true, checked to false.
 */
#include "ui/command_dispatch.h"

int CCommandDispatch::Run(int id) {
  const CommandRow* row = FindCommand(id);
  return row != nullptr && row->run != nullptr ? row->run(rooms_, id) : 0;
}

bool CCommandDispatch::IsEnabled(int id) {
  const CommandRow* row = FindCommand(id);
  return row != nullptr && IsEnabled(*row, id);
}

bool CCommandDispatch::IsChecked(int id) {
  const CommandRow* row = FindCommand(id);
  return row != nullptr && IsChecked(*row, id);
}

bool CCommandDispatch::IsEnabled(const CommandRow& row, int id) {
  return row.enabled == nullptr || row.enabled(rooms_, id);
}

bool CCommandDispatch::IsChecked(const CommandRow& row, int id) {
  return row.checked != nullptr && row.checked(rooms_, id);
}

std::vector<MenuEntry> CCommandDispatch::Fill(const CommandRow& row) {
  return row.fill != nullptr ? row.fill(rooms_) : std::vector<MenuEntry>{};
}
