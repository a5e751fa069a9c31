// bramble-media: plays or describes one file through the media facade,
// or prints its tags as the playlist and the media controls read them,
// without a window, printing JSON lines.
//   bramble-media info FILE
//   bramble-media tags FILE
//   bramble-media play FILE [--seconds S] [--seek MS] [--volume V]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "back_end_info.h"
#include "json_text.h"
#include "kit/app/headless_app.h"
#include "kit/tags/track_info.h"
#include "media/media.h"

namespace {

constexpr const char* kUsage =
    "usage: bramble-media info FILE\n"
    "       bramble-media tags FILE\n"
    "       bramble-media play FILE [--seconds S] [--seek MS] [--volume V]\n";

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

int Info(const char* file) {
  CMedia media(nullptr);
  int result = media.Open(file);
  BackEndInfo info = DescribeBackEnd(media, result);
  std::printf("{\"result\":%d,\"backend\":\"%s\",\"length\":%d,\"video\":%s,\"audio\":%s,\"width\":%d,\"height\":%d}\n",
              result, info.kind.c_str(), result == 0 ? std::max(0, media.GetLength()) : 0,
              info.video ? "true" : "false", info.audio ? "true" : "false", info.width, info.height);
  return result == 0 ? 0 : 1;
}

std::string JsonNumber(const std::optional<double>& value) {
  if (!value) return "null";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", *value);
  return text;
}

int Tags(const char* file) {
  const tags::TrackInfo info = tags::ReadTrackInfo(file);
  const tags::ReplayGain& gain = info.replayGain;
  std::printf("{\"readable\":%s,\"title\":%s,\"artist\":%s,\"album\":%s,\"track\":%d,\"length\":%d,"
              "\"track_gain\":%s,\"track_peak\":%s,\"album_gain\":%s,\"album_peak\":%s}\n",
              info.readable ? "true" : "false", JsonQuoted(info.title).c_str(), JsonQuoted(info.artist).c_str(),
              JsonQuoted(info.album).c_str(), info.trackNumber, info.lengthMs, JsonNumber(gain.trackGainDb).c_str(),
              JsonNumber(gain.trackPeak).c_str(), JsonNumber(gain.albumGainDb).c_str(),
              JsonNumber(gain.albumPeak).c_str());
  return info.readable ? 0 : 1;
}

struct PlayOptions {
  double seconds = -1;
  int seek = -1;
  bool setVolume = false;
  int volume = 0;
};

bool ParsePlayOptions(int argc, char** argv, PlayOptions& options) {
  for (int i = 3; i < argc; i += 2) {
    if (i + 1 >= argc) return false;
    char* end = nullptr;
    double value = std::strtod(argv[i + 1], &end);
    if (*end) return false;
    if (!std::strcmp(argv[i], "--seconds")) options.seconds = value;
    else if (!std::strcmp(argv[i], "--seek")) options.seek = static_cast<int>(value);
    else if (!std::strcmp(argv[i], "--volume")) options.setVolume = true, options.volume = static_cast<int>(value);
    else return false;
  }
  return true;
}

void PrintPosition(CMedia& media) {
  std::printf("{\"pos\":%d,\"length\":%d}\n", media.GetCurrentPos(), media.GetLength());
  std::fflush(stdout);
}

// The headless application's frame: the media timer's frame is where the
// player looks at the position, so the tool does its checks there too, at
// the player's pace and with no clock of its own.
class FrameWatch {
 public:
  FrameWatch(const PlayOptions& options, QCoreApplication& app) : options_(options), app_(app) {}
  // From here on the seconds count and reports are due.
  void Watch(CMedia* media) {
    media_ = media;
    clock_.start();
  }

  void OnFrame() {
    if (!media_) return;
    // The player's own end-of-track test: the position has reached the length.
    int length = media_->GetLength();
    bool ended = length > 0 && media_->GetCurrentPos() >= length;
    bool timeUp = options_.seconds >= 0 && clock_.elapsed() >= options_.seconds * 1000;
    if (ended || timeUp) {
      PrintPosition(*media_);
      media_->Stop();
      media_ = nullptr;
      app_.quit();
    } else if (clock_.elapsed() >= nextReportMs_) {
      PrintPosition(*media_);
      nextReportMs_ += 1000;
    }
  }

 private:
  const PlayOptions& options_;
  QCoreApplication& app_;
  QElapsedTimer clock_;
  CMedia* media_ = nullptr;
  long long nextReportMs_ = 1000;
};

int Play(int argc, char** argv) {
  PlayOptions options;
  if (!ParsePlayOptions(argc, argv, options)) return Usage();
  QCoreApplication app(argc, argv);
  FrameWatch watch(options, app);
  CHeadlessApp frames;
  frames.SetOnUpdate([&watch] { watch.OnFrame(); });
  CMedia media(&frames);
  int result = media.Open(argv[2]);
  if (result != 0) {
    std::printf("{\"result\":%d}\n", result);
    return 1;
  }
  if (options.setVolume) media.SetVolume(options.volume);
  media.Play();
  if (options.seek >= 0) media.Seek(options.seek);
  watch.Watch(&media);
  app.exec();
  media.Close();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc >= 3 && !std::strcmp(argv[1], "info") && argc == 3) return Info(argv[2]);
  if (argc == 3 && !std::strcmp(argv[1], "tags")) return Tags(argv[2]);
  if (argc >= 3 && !std::strcmp(argv[1], "play")) return Play(argc, argv);
  return Usage();
}
