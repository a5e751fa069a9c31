// The command table as the rows others add must keep it: one row per
// number, one command per key, and what each offer needs.
#include "ui/command_table.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

TEST(CommandTable, EachNumberAndEachKeyBelongsToOneRow) {
  std::set<std::pair<int, LPARAM>> keys;
  for (const CommandRow& row : CommandTable()) {
    if (row.id == 0) continue;  // a submenu's row
    EXPECT_EQ(FindCommand(row.id), &row) << row.id;
    if (row.lastId != 0) {
      EXPECT_EQ(FindCommand(row.lastId), &row) << row.lastId;
    }
    for (const CommandKey& key : row.keys)
      EXPECT_TRUE(keys.insert({key.key, key.modifiers}).second) << key.name << " sends two commands";
  }
  EXPECT_EQ(FindCommand(0), nullptr);
  EXPECT_EQ(FindCommand(10999), nullptr);
}

// A row can be run, a menu item has a text, a key says what it does, and
// a submenu's row comes before the items of its menu.
TEST(CommandTable, RowsHaveWhatTheirPlacesNeed) {
  std::set<MenuId> built{MenuId::kPopup};
  for (const CommandRow& row : CommandTable()) {
    SCOPED_TRACE(row.id);
    EXPECT_TRUE(row.id == 0 || row.run != nullptr);
    EXPECT_TRUE(row.menu == MenuId::kNone || built.count(row.menu)) << "its menu comes later";
    EXPECT_TRUE(row.menu == MenuId::kNone || row.lastId != 0 || row.text != nullptr);
    EXPECT_EQ(row.lastId != 0, row.fill != nullptr);
    EXPECT_EQ(row.keys.empty(), row.keyHelp == nullptr);
    if (row.submenu != MenuId::kNone) {
      EXPECT_TRUE(built.insert(row.submenu).second) << "two rows open one menu";
    }
  }
}

}  // namespace
