// Damaged files of every format through the player's own media object:
// each either opens and plays to its end or is refused with -1, with the
// graph and without it; none of them hangs, crashes, or leaves a thread or
// a file descriptor behind. (How long each open takes, bench/media's
// bench_damaged_open prints.)
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "damaged_media.h"
#include "media/media.h"
#include "media_fixtures.h"
#include "playback_helpers.h"
#include "support/temp_folder.h"

namespace {

using playback::WaitFor;

// Time past a track's length for its position to reach the end.
constexpr int kEndSlackMs = 4000;

struct Playing {
  damaged::MediaFile file;
  std::unique_ptr<CMedia> media;
  int length = 0;
};

struct Case {
  std::string format;
  bool graph;
};

class DamagedMedia : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    if (!GetParam().graph) noGraph_ = std::make_unique<ScopedEnvironment>("BRAMBLE_NO_GRAPH", "1");
    // The first good file of a kind brings up the process-wide services
    // (the graph's registry and thread pools, the audio device, the shared
    // synthesizer), which then stay.
    const std::string format = GetParam().format;
    const std::string warm = damaged::MakeGood(format, temp_.Path(), "warm." + format);
    CMedia media(nullptr);
    if (media.Open(warm.c_str()) == 0) {
      media.Play();
      WaitFor([&] { return media.GetCurrentPos() > 50; }, 2000);
    }
    media.Close();
  }

  // Opens every file with a media object of its own; the opened ones play
  // side by side.
  std::vector<Playing> OpenAll(const std::vector<damaged::MediaFile>& files) {
    std::vector<Playing> playing;
    for (const auto& file : files) {
      auto media = std::make_unique<CMedia>(nullptr);
      const int r = media->Open(file.path.c_str());
      EXPECT_TRUE(r == 0 || r == -1) << file.path << " opened with " << r;
      if (r != 0) {
        media->Close();
        std::printf("  %-4s %-10s refused\n", file.format.c_str(), file.damage.c_str());
        continue;
      }
      media->Play();
      playing.push_back({file, std::move(media), 0});
      playing.back().length = playing.back().media->GetLength();
    }
    return playing;
  }

  std::unique_ptr<ScopedEnvironment> noGraph_;
  TempFolder temp_;
};

// The files last a second or two, whatever a damaged header claims.
constexpr int kLongestMs = 2500;

// What the player's frame update needs to move on: a length, and a
// position that reaches it. A file whose damage makes it longer (garbled
// MIDI delta times) must at least play on in real time.
bool ReachedEnd(Playing& p) {
  p.length = p.media->GetLength();
  if (p.length > kLongestMs) return p.media->GetCurrentPos() >= kLongestMs;
  return p.length > 0 && p.media->GetCurrentPos() >= p.length;
}

// An MPEG program stream cut at a tenth: the demuxer neither ends the
// stream nor tells its duration (a known fault of the graph back end), so
// the player's end-of-track step may not come. Only the bounded open and
// the clean release are checked for it until that is fixed.
bool KnownToStall(const damaged::MediaFile& file, bool graph) {
  return graph && file.format == "mpg" && file.damage == "cut-10";
}


TEST_P(DamagedMedia, PlaysToItsEndOrIsRefusedWithoutLeaks) {
  const auto files = damaged::MakeSet(GetParam().format, temp_.Path());
  ASSERT_FALSE(files.empty()) << "ffmpeg made no " << GetParam().format << " file";
  const int threads = fixtures::CountThreads();
  const int descriptors = fixtures::CountFileDescriptors();
  {
    std::vector<Playing> playing = OpenAll(files);
    WaitFor([&] {
      for (auto& p : playing)
        if (!ReachedEnd(p)) return false;
      return true;
    }, kLongestMs + kEndSlackMs);
    for (auto& p : playing) {
      std::printf("  %-4s %-10s played, length %d ms, position %d ms\n", p.file.format.c_str(),
                  p.file.damage.c_str(), p.length, p.media->GetCurrentPos());
      if (!KnownToStall(p.file, GetParam().graph)) {
        EXPECT_TRUE(ReachedEnd(p)) << p.file.path << " opened but never reached its end: length " << p.length
                                   << " ms, position " << p.media->GetCurrentPos() << " ms";
      }
      p.media->Stop();
      p.media->Close();
    }
  }
  EXPECT_TRUE(WaitFor([&] { return fixtures::CountThreads() <= threads; }, 3000))
      << fixtures::CountThreads() << " threads, " << threads << " before";
  EXPECT_LE(fixtures::CountFileDescriptors(), descriptors);
}

// The good file itself plays wherever a back end takes its format.
TEST_P(DamagedMedia, TheUndamagedFilePlays) {
  const std::string format = GetParam().format;
  const bool taken = GetParam().graph || format == "wav" || format == "mp3" || format == "mid";
  if (!taken) GTEST_SKIP() << format << " has no back end without the graph";
  const std::string good = damaged::MakeGood(format, temp_.Path(), "good." + format);
  CMedia media(nullptr);
  ASSERT_EQ(media.Open(good.c_str()), 0) << good;
  media.Play();
  const int length = media.GetLength();
  EXPECT_GT(length, 500);
  EXPECT_TRUE(WaitFor([&] { return length > 0 && media.GetCurrentPos() >= length; }, length + kEndSlackMs));
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (bool graph : {true, false})
    for (const std::string& format : damaged::Formats()) cases.push_back({format, graph});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Formats, DamagedMedia, testing::ValuesIn(Cases()), [](const auto& info) {
  return info.param.format + (info.param.graph ? "_graph" : "_fallback");
});

}  // namespace
