// Reading a folder for playable files: which files, in which order, and
// the bounds of loops, depth and size.
#include "ui/playlist/folder_scan.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "kit/file/file.h"
#include "support/temp_folder.h"

namespace {

// Each test lays out a small tree in a temporary folder, runs ScanFolder on it and checks the
// files found, their order and the cutShort flag. SetUp makes that folder the base directory, so
// short names such as "big" are looked up there, and Relative takes the same prefix off the
// results.
class FolderScanTest : public testing::Test {
 protected:
  void SetUp() override { CFile::SetBaseDirectory(temp_.Path()); }

  // Cuts by length and does not check the prefix, so each scanned path must start with the
  // temporary folder's path, its closing slash included.
  std::vector<std::string> Relative(const FolderScan& scan) const {
    std::vector<std::string> names;
    for (const std::string& file : scan.files) names.push_back(file.substr(temp_.Path().size()));
    return names;
  }

  TempFolder temp_;
};

TEST_F(FolderScanTest, PlayableFilesInNaturalOrderFolderByFolder) {
  for (const char* name : {"album/track10.mp3", "album/track2.MP3", "album/track1.flac", "album/cover.jpg",
                           "album/notes.txt", "album/mix.m3u", "album/list.pls", "album/old.asx",
                           "album/.hidden.mp3", "album/.cache/x.mp3", "album/CD2/01.ogg", "album/CD10/01.ogg",
                           "album/CD2/sub/deep.opus", "album/b side.wav", "album/Z.mkv"})
    temp_.Put(name, "x");
  std::filesystem::create_directories(temp_.Path("album/empty"));
  const FolderScan scan = ScanFolder("album/");
  // A folder's own files come before its subfolders, and CD2 is finished, sub included, before
  // CD10 starts. Digits compare as numbers and case is ignored. Pictures, texts, lists and dot
  // names drop out.
  EXPECT_EQ(Relative(scan), (std::vector<std::string>{"album/b side.wav", "album/track1.flac", "album/track2.MP3",
                                                      "album/track10.mp3", "album/Z.mkv", "album/CD2/01.ogg",
                                                      "album/CD2/sub/deep.opus", "album/CD10/01.ogg"}));
  EXPECT_FALSE(scan.cutShort);
  EXPECT_TRUE(IsFolder("album"));
  EXPECT_FALSE(IsFolder("album/Z.mkv"));
}

TEST_F(FolderScanTest, LinksAreFollowedButLoopsEnd) {
  temp_.Put("music/a/1.mp3", "x");
  temp_.Put("elsewhere/2.mp3", "x");
  // This link leads back to its own ancestor; followed without a check, it would find 1.mp3 again
  // and again.
  std::filesystem::create_directory_symlink(temp_.Path("music"), temp_.Path("music/a/loop"));
  std::filesystem::create_directory_symlink(temp_.Path("elsewhere"), temp_.Path("music/b"));
  std::filesystem::create_symlink(temp_.Path("music/a/1.mp3"), temp_.Path("music/c.mp3"));
  std::filesystem::create_symlink(temp_.Path("gone.mp3"), temp_.Path("music/dangling.mp3"));
  const FolderScan scan = ScanFolder(temp_.Path("music"));
  // Results keep the link's path, not its target's, and one file reached under two names is listed
  // twice. Ending a loop does not count as cutting short.
  EXPECT_EQ(Relative(scan), (std::vector<std::string>{"music/c.mp3", "music/a/1.mp3", "music/b/2.mp3"}));
  EXPECT_FALSE(scan.cutShort);
}

TEST_F(FolderScanTest, LimitsCutTheScanShortKeepingTheFirstFiles) {
  for (int i = 1; i <= 5; ++i) temp_.Put("big/" + std::to_string(i) + ".mp3", "x");
  temp_.Put("big/d1/d2/d3/deep.mp3", "x");
  FolderScanLimits few;
  few.mostFiles = 3;
  FolderScan scan = ScanFolder("big", few);
  EXPECT_EQ(Relative(scan), (std::vector<std::string>{"big/1.mp3", "big/2.mp3", "big/3.mp3"}));
  EXPECT_TRUE(scan.cutShort);

  // deep.mp3 lies three folders below big, one beyond the limit, so just the five numbered files
  // remain.
  FolderScanLimits shallow;
  shallow.deepest = 2;
  scan = ScanFolder("big", shallow);
  EXPECT_EQ(scan.files.size(), 5u);
  EXPECT_TRUE(scan.cutShort);

  // Set before the scan begins, so no file is collected, yet cutShort tells this from an empty
  // folder.
  const std::atomic<bool> cancelled{true};
  scan = ScanFolder("big", {}, &cancelled);
  EXPECT_TRUE(scan.files.empty());
  EXPECT_TRUE(scan.cutShort);
}

TEST_F(FolderScanTest, NoFolderGivesNothing) {
  const FolderScan scan = ScanFolder("absent");
  EXPECT_TRUE(scan.files.empty());
  EXPECT_FALSE(scan.cutShort);
}

}  // namespace
