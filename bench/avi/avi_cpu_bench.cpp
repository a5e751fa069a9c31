// Whole-process CPU time while a movie plays through each movie back end.
//
// Makes a 60 s 320x240 AVI (MPEG-4 picture, MP3 sound) with ffmpeg, then
// plays it once per back end, each in a child process of its own, the way
// the player does: Play, then every 66 ms a frame that draws every layer
// onto a 640x480 back buffer and reads the position, until the position
// reaches the length. The sound goes to silent real-time outputs (SDL's
// dummy driver; the graph's fake sink). Prints user + system CPU seconds
// of each child.
//
// Usage: bench_avi_cpu [seconds]   (default 60)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "kit/display/layer.h"
#include "kit/surface/dib32.h"
#include "media/avi/movie_avi.h"
#include "media/movie_dsgb.h"
#include "support/temp_folder.h"

namespace {

std::string MakeMovie(const std::string& folder, int seconds) {
  std::string path = folder + "bench.avi";
  std::string command = "ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc2=size=320x240:rate=25:duration=" +
                        std::to_string(seconds) + " -f lavfi -i sine=frequency=440:sample_rate=44100:duration=" +
                        std::to_string(seconds) + " -c:v mpeg4 -q:v 4 -c:a libmp3lame -b:a 128k -ac 2 '" + path + "'";
  return std::system(command.c_str()) == 0 ? path : "";
}

// Plays the file to its end as the player's redraw timer would.
int Play(CMovieBase& movie, const std::string& path) {
  if (movie.Open(path.c_str()) != 0) return 2;
  movie.SetPos(0, 0);
  movie.SetSize(640, 480, false);
  movie.CenterFlag() = true;
  movie.ShowFlag() = true;
  CDIB32 backBuffer;
  backBuffer.CreateSurface(640, 480);
  movie.Play();
  const int length = movie.GetLength();
  auto next = std::chrono::steady_clock::now();
  while (movie.GetCurrentPos() < length) {
    next += std::chrono::milliseconds(66);
    std::this_thread::sleep_until(next);
    backBuffer.Clear(0);
    for (CLayer* layer : CLayer::All()) layer->OnDraw(&backBuffer);
  }
  movie.Close();
  return 0;
}

double ChildCpuSeconds(const char* name, const std::string& path, int (*run)(const std::string&)) {
  pid_t child = fork();
  if (child == 0) _exit(run(path));
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::printf("%-28s failed (status %d)\n", name, status);
    return -1;
  }
  double cpu = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
  std::printf("%-28s %6.2f s CPU\n", name, cpu);
  std::fflush(stdout);
  return cpu;
}

int RunAvi(const std::string& path) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  CMovieAVI movie;
  return Play(movie, path);
}

int RunGraph(const std::string& path) {
  setenv("BRAMBLE_AUDIO_SINK", "fakesink sync=true", 1);
  CMovieDSGB movie;
  return Play(movie, path);
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
  const TempFolder folder;
  std::string path = MakeMovie(folder.Path(), seconds);
  if (path.empty()) return 1;
  std::printf("%d s of 320x240 MPEG-4 at 25 fps with 128 kb/s MP3, drawn every 66 ms\n", seconds);
  std::fflush(stdout);
  ChildCpuSeconds("AVI back end (CMovieAVI)", path, RunAvi);
  ChildCpuSeconds("graph back end (CMovieDSGB)", path, RunGraph);
  return 0;
}
