// Files written on the writer's thread: each lands whole, in a folder made
// for it, the newest text of a path wins, and nothing asked for is lost at
// the end.
#include "kit/file/background_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.h"

namespace {

TEST(BackgroundWriter, WritesTheNewestTextOfEachPathAndLosesNothingAtTheEnd) {
  TempFolder folder;
  {
    CBackgroundWriter writer;
    for (int i = 0; i <= 50; ++i) writer.Write(folder.Path("config/kept.m3u"), "version " + std::to_string(i));
    writer.Write(folder.Path("recent.m3u"), "recent");
    writer.Flush();
    EXPECT_EQ(folder.Get("config/kept.m3u"), "version 50");
    EXPECT_EQ(folder.Get("recent.m3u"), "recent");
    writer.Write(folder.Path("recent.m3u"), "at the end");
  }
  EXPECT_EQ(folder.Get("recent.m3u"), "at the end");
}

}  // namespace
