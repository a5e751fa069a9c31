// What opening the player gallery costs with 100 players installed: 50
// copies of the shipped default player (420 x 324, BMP and vxa pictures)
// and 50 classic skin files. Timed from Open to the last tile filled in:
// the first opening (nothing cached: every classic skin imported, every
// preview drawn and stored) and a later run's first opening (every preview
// from the disk cache); what opening again in the same run costs the
// worker (nothing changed: nothing decoded or drawn); and how long Open
// itself keeps the UI thread (the window shows at once).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "classic_skin_fixture.h"
#include "kit/file/file.h"
#include "skin/player_catalogue.h"
#include "ui/gallery/gallery_host.h"
#include "ui/gallery/gallery_model.h"
#include "ui/gallery/player_gallery.h"
#include "ui/gallery/preview_identity.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPlayers = 100;

// The program's folder with the 100 players and the user's folders,
// made once for the whole run and removed at its end.
class ProgramFolder {
 public:
  ProgramFolder() {
    std::string pattern = (fs::temp_directory_path() / "bramble-bench-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    const fs::path shipped = fs::path(CFile::ExecutableFolder()) / ".." / "player" / "default";
    fs::create_directories(root_ / "player");
    for (int i = 0; i < kPlayers / 2; ++i) {
      fs::copy(shipped, root_ / "player" / ("player" + std::to_string(i)), fs::copy_options::recursive);
      classic_fixture::WriteArchive((root_ / "player" / ("Skin" + std::to_string(i) + ".wsz")).string());
    }
    setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", Cache().c_str(), 1);
    CFile::SetBaseDirectory(root_.string() + "/");
  }
  ~ProgramFolder() { fs::remove_all(root_); }
  fs::path Cache() const { return root_ / "cache"; }

 private:
  fs::path root_;
};

const ProgramFolder& Folder() {
  static const ProgramFolder folder;
  return folder;
}

// The catalogue's players; choosing and installing are not timed here.
class CatalogueHost : public IGalleryHost {
 public:
  std::vector<GalleryPlayer> GetPlayers() override {
    std::vector<PlayerInfo> infos;
    std::vector<std::string> folders;
    ScanPlayerCatalogue(PlayerRoots(), infos, folders);
    std::vector<GalleryPlayer> players;
    for (std::size_t i = 0; i < folders.size(); ++i) players.push_back({folders[i], infos[i].name});
    return players;
  }
  std::string GetCurrentFolder() override { return "player0"; }
  bool ChoosePlayer(const std::string&) override { return true; }
  std::vector<std::string> InstallSkins(const std::vector<std::string>&) override { return {}; }
};

bool AllFilled(const CGalleryModel& model) {
  if (model.rowCount() != kPlayers) return false;
  for (int row = 0; row < model.rowCount(); ++row)
    if (!model.index(row).data(CGalleryModel::kLoadedRole).toBool()) return false;
  return true;
}

// Opens a new gallery (as a new run does) and waits for its last tile;
// the first time ever with nothing cached.
void OpenUntilFilled(benchmark::State& state, bool firstEver) {
  Folder();
  CatalogueHost host;
  for (auto _ : state) {
    state.PauseTiming();
    if (firstEver) fs::remove_all(Folder().Cache());
    auto gallery = std::make_unique<CPlayerGallery>(host, nullptr, CPreviewCache(CPreviewCache::UserFolder()));
    state.ResumeTiming();
    gallery->Open();
    if (!QTest::qWaitFor([&] { return AllFilled(*gallery->GetModel()); }, 600000))
      state.SkipWithError("the gallery did not fill in");
    state.PauseTiming();
    gallery.reset();
    state.ResumeTiming();
  }
  state.counters["players"] = kPlayers;
}

void BM_FirstOpening(benchmark::State& state) { OpenUntilFilled(state, true); }
BENCHMARK(BM_FirstOpening)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LaterRunsOpening(benchmark::State& state) { OpenUntilFilled(state, false); }
BENCHMARK(BM_LaterRunsOpening)->Unit(benchmark::kMillisecond);

// Opening again in the same run: the worker only tells, from the files'
// stamps, that no player changed.
void BM_ReopeningCheck(benchmark::State& state) {
  Folder();
  std::vector<std::string> sources;
  for (const GalleryPlayer& player : CatalogueHost().GetPlayers()) sources.push_back(PlayerRoots().front() + "/" + player.folder);
  for (auto _ : state)
    for (const std::string& source : sources) benchmark::DoNotOptimize(PreviewIdentity(source));
}
BENCHMARK(BM_ReopeningCheck)->Unit(benchmark::kMillisecond);

// The time Open keeps the UI thread: the catalogue, the list, the request.
void BM_OpenReturns(benchmark::State& state) {
  Folder();
  CatalogueHost host;
  CPlayerGallery gallery(host, nullptr, CPreviewCache(CPreviewCache::UserFolder()));
  for (auto _ : state) {
    gallery.Open();
    state.PauseTiming();
    gallery.hide();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenReturns)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
