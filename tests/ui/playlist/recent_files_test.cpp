// The recent files: order, the limit, kept across runs, what each names.
#include "ui/playlist/recent_files.h"

#include <gtest/gtest.h>

#include "kit/file/file.h"
#include "support/temp_folder.h"

namespace {

// Checks the recent files list through its own calls, each test starting from an empty list and a
// fresh temporary folder. SetUp makes that folder the base for relative names, which lets a bare
// name and a full path stand for the same file.
class RecentFilesTest : public testing::Test {
 protected:
  void SetUp() override { CFile::SetBaseDirectory(temp_.Path()); }
  TempFolder temp_;
  CRecentFiles recent_;
};

TEST_F(RecentFilesTest, LatestFirstOnceEachAndTenAtMost) {
  for (int i = 0; i < 12; ++i) recent_.Add(temp_.Path() + "f" + std::to_string(i) + ".mp3");
  // Resolves to the same path as the f5.mp3 added in the loop, so it moves to the front instead of
  // standing twice.
  recent_.Add("f5.mp3");  // again, by a relative name
  ASSERT_EQ(recent_.Items().size(), CRecentFiles::kMost);
  EXPECT_EQ(recent_.Items()[0], temp_.Path("f5.mp3"));
  EXPECT_EQ(recent_.Items()[1], temp_.Path("f11.mp3"));
  // The twelve names leave f11 to f2; moving f5 up pushes nothing out, so f2 stays last.
  EXPECT_EQ(recent_.Items()[9], temp_.Path("f2.mp3"));
  recent_.Clear();
  EXPECT_TRUE(recent_.Items().empty());
}

TEST_F(RecentFilesTest, KeptAcrossRunsAndClearedForGood) {
  const std::string file = temp_.Path("config/recent-files.m3u");
  recent_.Add(temp_.Path("album"));
  recent_.Add(temp_.Path("mix.pls"));
  ASSERT_EQ(recent_.Save(file), 0);
  CRecentFiles next;
  next.Load(file);
  EXPECT_EQ(next.Items(), recent_.Items());
  next.Clear();
  ASSERT_EQ(next.Save(file), 0);
  // Still holds its two items here, so an empty list afterwards shows that loading replaces them.
  recent_.Load(file);
  EXPECT_TRUE(recent_.Items().empty());
  recent_.Load(temp_.Path("absent.m3u"));
  EXPECT_TRUE(recent_.Items().empty());
}

TEST_F(RecentFilesTest, EachItemSaysWhatItNamesNow) {
  temp_.Put("album/01.mp3", "x");
  temp_.Put("mix.M3U", "x");
  temp_.Put("song.ogg", "x");
  EXPECT_EQ(CRecentFiles::KindOf(temp_.Path("album")), CRecentFiles::Kind::kFolder);
  EXPECT_EQ(CRecentFiles::KindOf(temp_.Path("mix.M3U")), CRecentFiles::Kind::kPlaylist);
  EXPECT_EQ(CRecentFiles::KindOf(temp_.Path("song.ogg")), CRecentFiles::Kind::kFile);
  EXPECT_EQ(CRecentFiles::KindOf(temp_.Path("gone.ogg")), CRecentFiles::Kind::kMissing);
}

}  // namespace
