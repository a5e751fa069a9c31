// What a long playlist costs the UI thread: 10 000 entries taken into the
// playlist with what their list says, the list window shown with them
// (only the rows in view are drawn), what is known of every entry
// changing at once (as tags arrive), a sort, and the kept playlist written.
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "kit/window/headless_window.h"
#include "support/temp_folder.h"
#include "ui/playlist.h"
#include "ui/playlist/kept_playlist.h"
#include "ui/playlist_model.h"
#include "ui/playlist_sort.h"
#include "ui/playlist_window.h"

namespace {

constexpr int kEntries = 10000;

Expansion LongList() {
  Expansion list;
  for (int i = 1; i <= kEntries; ++i)
    list.entries.emplace_back("/music/Artist " + std::to_string(i % 97) + "/Album/track" + std::to_string(i) + ".flac",
                              "Artist - Song " + std::to_string(i), 180000 + i);
  return list;
}

void BM_TakeTheList(benchmark::State& state) {
  const Expansion list = LongList();
  for (auto _ : state) {
    CPlaylist playlist;
    benchmark::DoNotOptimize(playlist.InsertExpansion(0, list));
  }
}
BENCHMARK(BM_TakeTheList)->Unit(benchmark::kMillisecond);

// The long list in its window, shown.
struct ShownList {
  ShownList() {
    playlist.InsertExpansion(0, LongList());
    window.show();
    QApplication::processEvents();
  }
  void Paint() {
    window.repaint();
    QApplication::processEvents();
  }
  CPlaylist playlist;
  CHeadlessWindow main;
  CPlaylistWindow window{&playlist, &main, nullptr};
};

// The window shown anew and painted, as after a drop replaced the list.
void BM_ShowTheListAnew(benchmark::State& state) {
  ShownList list;
  for (auto _ : state) {
    list.window.Refresh();
    list.Paint();
  }
}
BENCHMARK(BM_ShowTheListAnew)->Unit(benchmark::kMillisecond);

// Every entry's texts anew, as a batch of tags does, and a frame's check.
void BM_TextsChangeEverywhere(benchmark::State& state) {
  ShownList list;
  int round = 0;
  for (auto _ : state) {
    list.playlist.Info().FromList(list.playlist.Entries()[round++ % kEntries], "Renamed", -1);
    list.window.OnFrame(round % kEntries);
    list.Paint();
  }
}
BENCHMARK(BM_TextsChangeEverywhere)->Unit(benchmark::kMillisecond);

void BM_SortByTitle(benchmark::State& state) {
  CPlaylist playlist;
  playlist.InsertExpansion(0, LongList());
  for (auto _ : state) playlist.Reorder(SortedOrder(playlist, PlaylistSortKey::kTitle));
}
BENCHMARK(BM_SortByTitle)->Unit(benchmark::kMillisecond);

void BM_KeepTheList(benchmark::State& state) {
  TempFolder temp;
  KeptPlaylist kept;
  kept.entries = LongList().entries;
  for (auto _ : state) benchmark::DoNotOptimize(KeepPlaylist(temp.Path(kKeptPlaylistName), kept));
}
BENCHMARK(BM_KeepTheList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
