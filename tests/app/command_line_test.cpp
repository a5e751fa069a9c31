#include <gtest/gtest.h>

#include <filesystem>

#include "app/command_line.h"
#include "support/temp_folder.h"

TEST(CommandLine, NamesWithBlanksAreQuotedAndEmptyOnesDropped) {
  EXPECT_EQ(command_line::Join({}), "");
  EXPECT_EQ(command_line::Join({"/a/b.mp3"}), "/a/b.mp3");
  EXPECT_EQ(command_line::Join({"/a/b.mp3", "", "/my music/c.wav", "d\te.mid"}),
            "/a/b.mp3 \"/my music/c.wav\" \"d\te.mid\"");
}

TEST(CommandLine, OnlyRelativeNamesThatExistBecomeAbsolute) {
  const TempFolder folder;
  const std::string song = folder.Put("song.mp3", "x");
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  EXPECT_EQ(command_line::Absolute("song.mp3"), song);
  EXPECT_EQ(command_line::Absolute("missing.mp3"), "missing.mp3");
  EXPECT_EQ(command_line::Absolute("/abs/x.mp3"), "/abs/x.mp3");
  std::filesystem::current_path(previous);
}
