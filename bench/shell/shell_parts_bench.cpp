// The shell's per-frame and per-mode costs: the window shape of an 800x600
// skin, and the keyed copy of a present (a frame where only a time display
// changed, and one where everything did).
#include <benchmark/benchmark.h>

#include <algorithm>


#include "kit/display/keyed_copy.h"
#include "kit/display/region.h"
#include "kit/qtwindow/qt_region.h"
#include "kit/surface/dib32.h"

namespace {

// A skin-like picture: rounded corners, a cut-out, a movie rectangle.
CDIB32 SkinPicture(int width, int height) {
  CDIB32 picture;
  picture.CreateSurface(width, height);
  picture.Clear(0xFF603070);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int dx = std::min(x, width - 1 - x), dy = std::min(y, height - 1 - y);
      if (dx < 24 && dy < 24 && (24 - dx) * (24 - dx) + (24 - dy) * (24 - dy) > 24 * 24) picture.SetPixel(x, y, 0);
    }
  picture.FillRect({width / 2 - 60, 0, width / 2 + 60, 20}, 0);
  picture.FillRect({50, 60, width - 50, height - 140}, 0xFFFF00FF);
  picture.SetColorKey(0);
  return picture;
}

void WindowShapeOf800x600Skin(benchmark::State& state) {
  const CDIB32 picture = SkinPicture(800, 600);
  for (auto _ : state) {
    CRegion region(picture);
    benchmark::DoNotOptimize(ToQRegion(region.GetRects()).rectCount());
  }
}
BENCHMARK(WindowShapeOf800x600Skin)->Unit(benchmark::kMillisecond);

void KeyedPresentCopy(benchmark::State& state) {
  const bool everything = state.range(0) != 0;
  CDIB32 back = SkinPicture(420, 324), screen;
  screen.CreateSurface(420, 324);
  const RECT all{0, 0, 420, 324};
  keyed_copy::CopyKeyed(back, screen, all, true, 0xFF00FF, 0xFF000000);
  std::uint32_t tick = 0;
  for (auto _ : state) {
    ++tick;
    if (everything) back.Clear(0xFF000000 | tick);
    else back.FillRect({260, 286, 340, 302}, 0xFF000000 | (tick & 0xFFFF));
    benchmark::DoNotOptimize(keyed_copy::CopyKeyed(back, screen, all, true, 0xFF00FF, 0xFF000000));
  }
  state.SetItemsProcessed(state.iterations() * 420 * 324);
}
BENCHMARK(KeyedPresentCopy)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
