#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/command_line.h"

TEST(CommandLine, NamesWithBlanksAreQuotedAndEmptyOnesDropped) {
  EXPECT_EQ(command_line::Join({}), "");
  EXPECT_EQ(command_line::Join({"/a/b.mp3"}), "/a/b.mp3");
  EXPECT_EQ(command_line::Join({"/a/b.mp3", "", "/my music/c.wav", "d\te.mid"}),
            "/a/b.mp3 \"/my music/c.wav\" \"d\te.mid\"");
}

TEST(CommandLine, OnlyRelativeNamesThatExistBecomeAbsolute) {
  const auto folder = std::filesystem::temp_directory_path() / ("bramble-cmdline-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  std::ofstream("song.mp3") << "x";
  EXPECT_EQ(command_line::Absolute("song.mp3"), (folder / "song.mp3").string());
  EXPECT_EQ(command_line::Absolute("missing.mp3"), "missing.mp3");
  EXPECT_EQ(command_line::Absolute("/abs/x.mp3"), "/abs/x.mp3");
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(folder);
}
