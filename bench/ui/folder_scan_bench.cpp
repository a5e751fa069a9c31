// What reading a big folder costs: a tree of 100 000 playable files (100
// artists with 10 albums of 100 tracks, besides their cover pictures) read
// in natural order, first as a plain scan, then as the names a drop hands
// over.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "kit/file/file.h"
#include "ui/playlist/folder_scan.h"
#include "ui/playlist/name_expansion.h"

namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& file) { close(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644)); }

// The tree, made once for the whole run and removed at its end.
class MusicTree {
 public:
  MusicTree() {
    std::string pattern = (fs::temp_directory_path() / "bramble-bench-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    for (int artist = 1; artist <= 100; ++artist) {
      for (int album = 1; album <= 10; ++album) {
        const fs::path folder = root_ / "music" / ("Artist " + std::to_string(artist)) / ("Album " + std::to_string(album));
        fs::create_directories(folder);
        Touch(folder / "cover.jpg");
        for (int track = 1; track <= 100; ++track) Touch(folder / ("track" + std::to_string(track) + ".flac"));
      }
    }
  }
  ~MusicTree() { fs::remove_all(root_); }
  std::string Music() const { return (root_ / "music").string(); }

 private:
  fs::path root_;
};

const MusicTree& Tree() {
  static const MusicTree tree;
  return tree;
}

void BM_ScanFolder(benchmark::State& state) {
  const std::string music = Tree().Music();
  for (auto _ : state) {
    const FolderScan scan = ScanFolder(music);
    if (scan.files.size() != 100000 || scan.cutShort) state.SkipWithError("the tree did not read whole");
    benchmark::DoNotOptimize(scan.files.data());
  }
}
BENCHMARK(BM_ScanFolder)->Unit(benchmark::kMillisecond);

void BM_ExpandDroppedFolder(benchmark::State& state) {
  const std::vector<std::string> names = {Tree().Music()};
  for (auto _ : state) {
    const Expansion expansion = ExpandNames(names);
    benchmark::DoNotOptimize(expansion.entries.data());
  }
}
BENCHMARK(BM_ExpandDroppedFolder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
