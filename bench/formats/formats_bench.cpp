// LZSS packing and unpacking on a skin-like picture and on random bytes,
// and the colour-key and alpha blits next to memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

#include "formats/lzss.h"
#include "kit/surface/dib32.h"

namespace {

// Every input and surface here has this size, 640 * 480 * 4 = 1,228,800 bytes, so the timings of
// the different cases compare directly.
constexpr int kWidth = 640, kHeight = 480;

// Flat panels, a vertical gradient, buttons with edges and a little noise:
// what skin backgrounds look like.
std::vector<std::uint32_t> SkinLikePixels() {
  std::vector<std::uint32_t> pixels(kWidth * kHeight);
  // The fixed seed gives the same noise on every run, so pack ratios and times stay comparable.
  std::mt19937 random(1);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // No channel carries into its neighbour: at y = 479 they reach 0x30 + 59 = 0x6B, 0x40 + 79 =
      // 0x8F and 0x60 + 119 = 0xD7.
      std::uint32_t c = 0xFF000000u | (0x30 + y / 8) << 16 | (0x40 + y / 6) << 8 | (0x60 + y / 4);
      // BlitSource uses this panel colour as its colour key, so the two values must change
      // together.
      if ((x / 40 + y / 30) % 3 == 0) c = 0xFF808890u;
      if (x % 40 == 0 || y % 30 == 0) c = 0xFF202020u;
      // The mask flips only the low four bits of red, green and blue; alpha stays 0xFF.
      if ((x * 7 + y * 13) % 97 == 0) c ^= random() & 0x0F0F0F;
      pixels[y * kWidth + x] = c;
    }
  }
  return pixels;
}

std::vector<std::uint8_t> AsBytes(const std::vector<std::uint32_t>& pixels) {
  std::vector<std::uint8_t> bytes(pixels.size() * 4);
  std::memcpy(bytes.data(), pixels.data(), bytes.size());
  return bytes;
}

std::vector<std::uint8_t> Input(bool random) {
  if (!random) return AsBytes(SkinLikePixels());
  std::vector<std::uint8_t> bytes(kWidth * kHeight * 4);
  std::mt19937 generator(2);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(generator());
  return bytes;
}

void LzssPack(benchmark::State& state) {
  const auto input = Input(state.range(0) != 0);
  std::vector<std::uint8_t> packed;
  for (auto _ : state) {
    lzss::Pack(input.data(), input.size(), UINT32_MAX, packed);
    benchmark::DoNotOptimize(packed.data());
  }
  state.SetBytesProcessed(state.iterations() * input.size());
  // Packed size over input size: below 1 the data shrank, above 1 it grew.
  state.counters["ratio"] = static_cast<double>(packed.size()) / input.size();
}
BENCHMARK(LzssPack)->ArgName("random")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void LzssUnpack(benchmark::State& state) {
  const auto input = Input(state.range(0) != 0);
  std::vector<std::uint8_t> packed, out(input.size());
  // Packed once, outside the loop, so that only unpacking is timed.
  lzss::Pack(input.data(), input.size(), UINT32_MAX, packed);
  for (auto _ : state) {
    if (!lzss::Unpack(packed.data(), packed.size(), out.data(), out.size())) state.SkipWithError("unpack failed");
    benchmark::DoNotOptimize(out.data());
  }
  // Compared after the loop to keep the check out of the timing; it sees the output of the last
  // pass.
  if (out != input) state.SkipWithError("round trip differs");
  state.SetBytesProcessed(state.iterations() * out.size());  // output bytes
}
BENCHMARK(LzssUnpack)->ArgName("random")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Source with every kind of pixel: keyed, opaque, translucent, clear; or,
// the worst case for the blend, translucent pixels only.
CDIB32 BlitSource(bool translucentOnly = false) {
  CDIB32 source;
  source.CreateSurface(kWidth, kHeight);
  const auto pixels = SkinLikePixels();
  std::uint32_t* p = source.GetPtr();
  for (int i = 0; i < kWidth * kHeight; ++i) {
    const int band = (i % kWidth) / 80;
    // Eight bands of 80 columns: x 0 to 239 opaque, 240 to 399 clear, 400 to 639 mixed alpha from
    // 0 to 255.
    std::uint32_t alpha = band < 3 ? 255u : band < 5 ? 0u : static_cast<std::uint32_t>(i * 31 % 256);
    // The remainder is 0 to 253, so alpha is 1 to 254, never clear or opaque.
    if (translucentOnly) alpha = 1 + static_cast<std::uint32_t>(i * 31 % 254);
    p[i] = (pixels[i] & 0x00FFFFFFu) | alpha << 24;
  }
  source.SetColorKey(0xFF808890u);
  return source;
}

void Blit(benchmark::State& state, int kind) {
  // Kind 3 differs from kind 2 only in this source; both run BltAlpha below.
  const CDIB32 source = BlitSource(kind == 3);
  CDIB32 target;
  target.CreateSurface(kWidth, kHeight);
  target.Clear(0x00FF00FFu);
  for (auto _ : state) {
    if (kind == 0)
      std::memcpy(target.GetPtr(), source.GetPtr(), kWidth * kHeight * 4);
    else if (kind == 1)
      target.BltKeyed(source, 0, 0);
    else
      target.BltAlpha(source, 0, 0);
    benchmark::DoNotOptimize(target.GetPtr());
    // Makes the compiler treat the target's pixels as read, so it cannot drop the copy as a dead
    // store.
    benchmark::ClobberMemory();
  }
  // Counts the whole surface, whatever share of its pixels is keyed or clear.
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);  // pixels
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK_CAPTURE(Blit, memcpy, 0);
BENCHMARK_CAPTURE(Blit, colour_key, 1);
BENCHMARK_CAPTURE(Blit, alpha, 2);
BENCHMARK_CAPTURE(Blit, alpha_translucent_only, 3);

}  // namespace

BENCHMARK_MAIN();
