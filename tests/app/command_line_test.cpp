#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/command_line.h"

TEST(CommandLine, FileUrisBecomePathsAndOnlyRelativeNamesThatExistBecomeAbsolute) {
  const auto folder = std::filesystem::temp_directory_path() / ("bramble-cmdline-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  std::ofstream("song \"live\".mp3") << "x";
  EXPECT_EQ(command_line::FileName("song \"live\".mp3"), (folder / "song \"live\".mp3").string());
  EXPECT_EQ(command_line::FileName("missing.mp3"), "missing.mp3");
  EXPECT_EQ(command_line::FileName("/abs/x.mp3"), "/abs/x.mp3");
  EXPECT_EQ(command_line::FileName("file:///my%20music/%E6%9B%B2.mp3"), "/my music/曲.mp3");
  EXPECT_EQ(command_line::FileName("http://example.invalid/a.mp3"), "http://example.invalid/a.mp3");
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(folder);
}
