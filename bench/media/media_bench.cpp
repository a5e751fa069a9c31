// Opening and seeking: time from Open to ready for each format through the
// graph and through the fallback back ends, the latency of a seek on an
// opened graph, and how far the position is from the wall clock a second
// into playing. Media are generated with ffmpeg into a temporary folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "kit/sound/midi_output.h"
#include "kit/sound/stream_sound.h"
#include "media/movie_dsgb.h"
#include "support/temp_folder.h"

namespace {

struct Media {
  Media() {
    setenv("BRAMBLE_AUDIO_SINK", "fakesink sync=true", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::map<std::string, std::string> recipes = {
        {"wav", "-f lavfi -i sine=f=440:d=10 -c:a pcm_s16le"},
        {"mp3", "-f lavfi -i sine=f=440:d=10 -c:a libmp3lame"},
        {"rmp", "-f lavfi -i sine=f=440:d=10 -c:a mp3 -f wav"},
        {"avi", "-f lavfi -i testsrc=d=10:s=320x240:r=25 -f lavfi -i sine=d=10 -c:v mjpeg -c:a pcm_s16le -shortest"},
        {"mpg", "-f lavfi -i testsrc=d=10:s=320x240:r=25 -f lavfi -i sine=d=10 -c:v mpeg1video -c:a mp2 -f mpeg -shortest"},
        {"wmv", "-f lavfi -i testsrc=d=10:s=320x240:r=25 -f lavfi -i sine=d=10 -c:v wmv2 -c:a wmav2 -shortest"},
    };
    for (const auto& [ext, recipe] : recipes) {
      std::string target = Path(ext.c_str());
      std::string command = "ffmpeg -nostdin -v error -y " + recipe + " '" + target + "'";
      if (std::system(command.c_str()) != 0) std::abort();
    }
    WriteMidi(Path("mid"));
  }
  // Forty quarter notes at 120 bpm: 20 s.
  static void WriteMidi(const std::string& path) {
    std::string track = "\x00\xFF\x51\x03\x07\xA1\x20";
    for (int i = 0; i < 40; ++i) track += std::string("\x00\x90\x3C\x64\x83\x60\x80\x3C\x00", 9);
    track += std::string("\x00\xFF\x2F\x00", 4);
    std::string file = std::string("MThd\0\0\0\6\0\0\0\1\1\xE0MTrk", 18);
    for (int shift = 24; shift >= 0; shift -= 8) file += static_cast<char>(track.size() >> shift);
    std::ofstream(path, std::ios::binary) << file << track;
  }
  std::string Path(const char* ext) const { return folder.Path("media.") + ext; }
  TempFolder folder;
};

const Media& Files() {
  static Media media;
  return media;
}

const char* const kExtensions[] = {"wav", "mp3", "rmp", "mid", "avi", "mpg", "wmv"};

void BM_GraphOpen(benchmark::State& state) {
  std::string path = Files().Path(kExtensions[state.range(0)]);
  state.SetLabel(kExtensions[state.range(0)]);
  CMovieDSGB movie;
  for (auto _ : state) {
    if (movie.Open(path.c_str()) != 0) state.SkipWithError("open failed");
    state.PauseTiming();
    movie.Close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GraphOpen)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

template <class Sound>
void BM_FallbackOpen(benchmark::State& state, const char* ext) {
  std::string path = Files().Path(ext);
  Sound sound;
  for (auto _ : state) {
    if (sound.Open(path.c_str()) != 0) state.SkipWithError("open failed");
    state.PauseTiming();
    sound.Close();
    state.ResumeTiming();
  }
}
void BM_StreamSoundOpen(benchmark::State& state, const char* ext) { BM_FallbackOpen<CStreamSound>(state, ext); }
void BM_MidiOutputOpen(benchmark::State& state, const char* ext) { BM_FallbackOpen<CMIDIOutput>(state, ext); }
// Closing an audio device waits for its thread: a fixed count keeps the run short.
BENCHMARK_CAPTURE(BM_StreamSoundOpen, wav, "wav")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);
BENCHMARK_CAPTURE(BM_StreamSoundOpen, mp3, "mp3")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);
BENCHMARK_CAPTURE(BM_MidiOutputOpen, mid, "mid")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

// A seek on a paused graph, until the new position is ready to play.
void BM_GraphSeek(benchmark::State& state) {
  std::string path = Files().Path(kExtensions[state.range(0)]);
  state.SetLabel(kExtensions[state.range(0)]);
  CMovieDSGB movie;
  if (movie.Open(path.c_str()) != 0) return state.SkipWithError("open failed");
  int target = 0;
  for (auto _ : state) {
    target = (target + 3700) % 9000;
    movie.SetCurrentPos(target);
  }
}
BENCHMARK(BM_GraphSeek)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->UseRealTime();

// How far the reported position is from the wall clock after a second of
// playing through the graph (the media tool's first report is read then):
// drift_ms above 0 runs ahead, below 0 lags.
void BM_GraphPositionAfterOneSecond(benchmark::State& state) {
  std::string path = Files().Path(kExtensions[state.range(0)]);
  state.SetLabel(kExtensions[state.range(0)]);
  double drift = 0;
  for (auto _ : state) {
    CMovieDSGB movie;
    if (movie.Open(path.c_str()) != 0) return state.SkipWithError("open failed");
    movie.Play();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - start;
    drift += movie.GetCurrentPos() - waited.count();
    movie.Close();
  }
  state.counters["drift_ms"] = benchmark::Counter(drift, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GraphPositionAfterOneSecond)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
