/*
 * Lists a folder below the base directory that CFile holds, so each test sets that directory
 * first.
 */
#include "kit/file/dir.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "kit/file/file.h"
#include "support/temp_folder.h"

namespace {

TEST(Dir, ListsFilesAndFoldersInTheSystemsOrderWithoutDotEntries) {
  TempFolder base;
  CFile::SetBaseDirectory(base.Path());
  base.Put("player/default/layout.txt", "");
  base.Put("player/Blue/layout.txt", "");
  base.Put("player/readme.txt", "");
  std::vector<std::string> systemOrder;
  for (const auto& entry : std::filesystem::directory_iterator(base.Path() + "player")) {
    systemOrder.push_back(entry.path().filename().string());
  }
  std::vector<std::string> names;
  // The folder on disk is "player", so the name is matched without regard to case.
  ASSERT_EQ(CDir::List("PLAYER", names), 0);
  // The expected order is read from the system, as it differs between file systems.
  EXPECT_EQ(names, systemOrder);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Blue", "default", "readme.txt"}));
}

TEST(Dir, AMissingFolderCannotBeListed) {
  TempFolder base;
  CFile::SetBaseDirectory(base.Path());
  // A failed listing must still clear old names.
  std::vector<std::string> names{"stale"};
  EXPECT_EQ(CDir::List("missing", names), -1);
  EXPECT_TRUE(names.empty());
}

}  // namespace
