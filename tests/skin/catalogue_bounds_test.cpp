// The player menu's catalogue against player folders made to hurt it:
// what no player can be is left out without being read, and folders that
// did not change are not read again on the next right-click.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "skin/player_catalogue_cache.h"
#include "skin_test_folder.h"
#include "support/log_file.h"

namespace {

const LogFile kLog;

std::map<std::string, std::string> Scan(CPlayerCatalogue& catalogue, const SkinTestFolder& folder) {
  std::vector<PlayerInfo> infos;
  std::vector<std::string> folders;
  catalogue.Scan({folder.Path("player")}, infos, folders);
  EXPECT_EQ(infos.size(), folders.size());
  std::map<std::string, std::string> names;
  for (std::size_t i = 0; i < folders.size() && i < infos.size(); ++i) names[folders[i]] = infos[i].name;
  return names;
}

void MakeSparse(const std::string& file, off_t size) { ASSERT_EQ(truncate(file.c_str(), size), 0); }

long PeakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

std::size_t CountInLog(const std::string& text) {
  const std::string log = kLog.Text();
  std::size_t count = 0;
  for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
  return count;
}

TEST(CatalogueBounds, HostileEntriesAreLeftOutWithoutBeingRead) {
  SkinTestFolder folder;
  folder.Put("player/good/layout.txt", "#name Good\r\n");
  folder.Put("player/classic.wsz", "PK\x03\x04");
  // No classic skin: a sparse 3 GiB archive, and a file that is no ZIP.
  folder.Put("player/huge.wsz", "PK\x03\x04");
  MakeSparse(folder.Path("player/huge.wsz"), off_t{3} << 30);
  folder.Put("player/text.wsz", "PK is not enough");
  // A sparse 3 GiB layout: 4 KB on disk.
  folder.Put("player/huge/layout.txt", "#name Huge\r\n");
  MakeSparse(folder.Path("player/huge/layout.txt"), off_t{3} << 30);
  // A folder without a layout, and the archive beside it claiming
  // 2^32 - 1 records in a sparse 4 GiB.
  std::filesystem::create_directories(folder.Path("player/packed"));
  folder.Put("player/packed.dat", std::string("rumapack\xFF\xFF\xFF\xFF", 12));
  MakeSparse(folder.Path("player/packed.dat"), off_t{4} << 30);
  // Layouts that are a pipe without a writer and a device.
  std::filesystem::create_directories(folder.Path("player/pipe"));
  ASSERT_EQ(mkfifo(folder.Path("player/pipe/layout.txt").c_str(), 0600), 0);
  std::filesystem::create_directories(folder.Path("player/device"));
  std::filesystem::create_symlink("/dev/zero", folder.Path("player/device/layout.txt"));

  CPlayerCatalogue catalogue;
  EXPECT_EQ(Scan(catalogue, folder),
            (std::map<std::string, std::string>{{"classic.wsz", "classic.wsz"}, {"good", "Good"}}));
  EXPECT_LT(PeakResidentMiB(), 1024) << "a huge file was read";
}

TEST(CatalogueBounds, UnchangedFoldersAreNotReadAgain) {
  SkinTestFolder folder;
  folder.Put("player/good/layout.txt", "#name Good\r\n");
  folder.Put("player/unfinished/readme.txt", "no layout yet");
  const std::string skipped = "スキン定義ファイルがない？";
  const std::size_t before = CountInLog(skipped);
  CPlayerCatalogue catalogue;
  EXPECT_EQ(Scan(catalogue, folder), (std::map<std::string, std::string>{{"good", "Good"}}));
  EXPECT_EQ(CountInLog(skipped), before + 1);
  EXPECT_EQ(Scan(catalogue, folder), (std::map<std::string, std::string>{{"good", "Good"}}));
  EXPECT_EQ(CountInLog(skipped), before + 1) << "read again though nothing changed";

  // Each change is seen at the next right-click.
  folder.Put("player/good/layout.txt", "#name Better\r\n");
  EXPECT_EQ(Scan(catalogue, folder), (std::map<std::string, std::string>{{"good", "Better"}}));
  folder.Put("player/unfinished/layout.txt", "#name Finished\r\n");
  EXPECT_EQ(Scan(catalogue, folder),
            (std::map<std::string, std::string>{{"good", "Better"}, {"unfinished", "Finished"}}));
  std::filesystem::remove_all(folder.Path("player/good"));
  EXPECT_EQ(Scan(catalogue, folder), (std::map<std::string, std::string>{{"unfinished", "Finished"}}));
}

}  // namespace
