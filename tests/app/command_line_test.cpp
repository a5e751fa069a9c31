/*
 * Checks how one command line argument becomes the name to open, with a temporary folder as the
 * working folder so that a relative name can be found.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/command_line.h"
#include "support/temp_folder.h"

TEST(CommandLine, FileUrisBecomePathsAndOnlyRelativeNamesThatExistBecomeAbsolute) {
  const TempFolder folder;
  const std::string song = folder.Put("song \"live\".mp3", "x");
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  // EXPECT, unlike ASSERT, goes on after a failure, so the working folder, which the whole process
  // shares, is still put back at the end.
  EXPECT_EQ(command_line::FileName("song \"live\".mp3"), song);
  EXPECT_EQ(command_line::FileName("missing.mp3"), "missing.mp3");
  EXPECT_EQ(command_line::FileName("/abs/x.mp3"), "/abs/x.mp3");
  EXPECT_EQ(command_line::FileName("file:///my%20music/%E6%9B%B2.mp3"), "/my music/曲.mp3");
  EXPECT_EQ(command_line::FileName("HTTP://Radio.Example.invalid/a b.mp3"), "http://radio.example.invalid/a%20b.mp3");
  EXPECT_EQ(command_line::FileName("ftp://example.invalid/a.mp3"), "ftp://example.invalid/a.mp3");  // refused later
  std::filesystem::current_path(previous);
}
