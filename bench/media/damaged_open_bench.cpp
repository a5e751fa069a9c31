// How long the player's media object takes to open, or to refuse, each
// damaged copy of every format (tests/faults/damaged_media.h), with the
// graph and without it. The tests check what it decides; this prints how
// long deciding took, one line a file. Each format's good file is opened
// once first, so the graph's registry and the audio device are up.
//   build/bench/bench_damaged_open
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "damaged_media.h"
#include "media/media.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace {

double OpenMs(const std::string& path, int& result) {
  CMedia media(nullptr);
  const auto start = std::chrono::steady_clock::now();
  result = media.Open(path.c_str());
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  media.Close();
  return took.count();
}

}  // namespace

int main(int argc, char** argv) {
  setenv("BRAMBLE_AUDIO_SINK", "fakesink sync=true", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QCoreApplication app(argc, argv);
  const TempFolder folder;
  std::printf("%-8s %-4s %-10s %9s  %s\n", "back end", "file", "damage", "open ms", "result");
  for (bool graph : {true, false}) {
    const ScopedEnvironment noGraph("BRAMBLE_NO_GRAPH", graph ? std::nullopt : std::optional<std::string>("1"));
    for (const std::string& format : damaged::Formats()) {
      const std::string place = folder.Path((graph ? "graph-" : "fallback-") + format);
      std::filesystem::create_directories(place);
      int result = 0;
      for (const damaged::MediaFile& file : damaged::MakeSet(format, place)) {
        if (file.damage == "good") OpenMs(file.path, result);
        const double ms = OpenMs(file.path, result);
        std::printf("%-8s %-4s %-10s %9.1f  %s\n", graph ? "graph" : "fallback", format.c_str(), file.damage.c_str(),
                    ms, result == 0 ? "opened" : "refused");
      }
    }
  }
  return 0;
}
