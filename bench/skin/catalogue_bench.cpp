// What a right-click costs: the player menu's catalogue over a player
// folder of 100 players beside entries made to hurt it (a sparse 3 GiB
// layout, an archive claiming 2^32 - 1 records in a sparse 4 GiB, a layout
// that is a pipe), scanned first and then again unchanged; and reading a
// layout that names 100 000 images.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "kit/file/file.h"
#include "skin/layout_reader.h"
#include "skin/player_catalogue_cache.h"

namespace {

namespace fs = std::filesystem;

void Put(const fs::path& file, const std::string& content) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

// The player folder, made once for the whole run and removed at its end.
class PlayerFolder {
 public:
  PlayerFolder() {
    std::string pattern = (fs::temp_directory_path() / "bramble-bench-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    const fs::path player = root_ / "player";
    for (int i = 0; i < 100; ++i) {
      const std::string number = std::to_string(i);
      Put(player / ("p" + number) / "layout.txt", "#name Player" + number + "\r\n");
    }
    Put(player / "huge/layout.txt", "#name Huge\r\n");
    truncate((player / "huge/layout.txt").c_str(), off_t{3} << 30);
    fs::create_directories(player / "packed");
    Put(player / "packed.dat", std::string("rumapack\xFF\xFF\xFF\xFF", 12));
    truncate((player / "packed.dat").c_str(), off_t{4} << 30);
    fs::create_directories(player / "pipe");
    mkfifo((player / "pipe/layout.txt").c_str(), 0600);
    CFile::SetBaseDirectory(root_.string() + "/");
  }
  ~PlayerFolder() { fs::remove_all(root_); }
  std::string Player() const { return (root_ / "player").string(); }

 private:
  fs::path root_;
};

const PlayerFolder& Folder() {
  static const PlayerFolder folder;
  return folder;
}

void BM_FirstRightClick(benchmark::State& state) {
  std::vector<PlayerInfo> infos;
  std::vector<std::string> folders;
  for (auto _ : state) {
    CPlayerCatalogue catalogue;
    catalogue.Scan({Folder().Player()}, infos, folders);
    benchmark::DoNotOptimize(folders.data());
  }
  state.counters["players"] = static_cast<double>(folders.size());
}
BENCHMARK(BM_FirstRightClick)->Unit(benchmark::kMillisecond);

void BM_NextRightClick(benchmark::State& state) {
  std::vector<PlayerInfo> infos;
  std::vector<std::string> folders;
  CPlayerCatalogue catalogue;
  catalogue.Scan({Folder().Player()}, infos, folders);
  for (auto _ : state) {
    catalogue.Scan({Folder().Player()}, infos, folders);
    benchmark::DoNotOptimize(folders.data());
  }
}
BENCHMARK(BM_NextRightClick)->Unit(benchmark::kMillisecond);

void BM_LayoutOf100000Images(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "#btn_exit1 image" + std::to_string(i) + ".bmp, 0,0,1,1,0,0\r\n";
  for (auto _ : state) {
    SkinDescription description;
    ReadLayoutText(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), "/players/many", description);
    benchmark::DoNotOptimize(description.imageList.data());
  }
}
BENCHMARK(BM_LayoutOf100000Images)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
