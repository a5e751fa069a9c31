// Opening and closing many files leaves no threads, file descriptors or
// memory behind.
#include <gtest/gtest.h>

#include "media/media.h"
#include "media_fixtures.h"
#include "playback_helpers.h"

namespace {

// AddressSanitizer keeps freed memory in quarantine, so resident memory
// grows under it by design; that build checks leaks with LeakSanitizer.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryTells = false;
#elif defined(__has_feature)
constexpr bool kResidentMemoryTells = !__has_feature(address_sanitizer);
#else
constexpr bool kResidentMemoryTells = true;
#endif

// The libraries' pooled threads end a moment after their last task, later
// on a busy machine; a leak keeps them for good.
bool ThreadsSettleAtMost(int most) {
  return playback::WaitFor([most] { return fixtures::CountThreads() <= most; }, 2000);
}

void Cycle(const std::string& file, int times, bool play) {
  CMedia media(nullptr);
  for (int i = 0; i < times; ++i) {
    ASSERT_EQ(media.Open(file.c_str()), 0);
    if (play) media.Play();
    media.Close();
  }
}

// Warms the libraries up first (plugin loading, thread pools, the synth),
// then checks that more cycles grow nothing.
void ExpectNoGrowth(const std::string& file, int cycles, bool play) {
  Cycle(file, 20, play);
  playback::SleepMs(100);
  int threads = fixtures::CountThreads(), fds = fixtures::CountFileDescriptors();
  long kib = fixtures::ResidentKiB();
  Cycle(file, cycles, play);
  playback::SleepMs(100);
  EXPECT_TRUE(ThreadsSettleAtMost(threads + 1)) << file << ": " << fixtures::CountThreads() << " threads, were " << threads;
  EXPECT_LE(fixtures::CountFileDescriptors(), fds) << file;
  if (kResidentMemoryTells) {
    EXPECT_LT(fixtures::ResidentKiB() - kib, 16 * 1024) << file;
  }
}

TEST(Resources, GraphOpenCloseCycles) {
  ExpectNoGrowth(fixtures::Path("tone.wav"), 300, false);
  ExpectNoGrowth(fixtures::Path("clip.avi"), 100, true);
  ExpectNoGrowth(fixtures::Path("odd.rmp"), 100, true);
}

TEST(Resources, FallbackOpenCloseCycles) {
  ScopedEnvironment noGraph("BRAMBLE_NO_GRAPH", "1");
  ExpectNoGrowth(fixtures::Path("tone.mp3"), 60, true);
  ExpectNoGrowth(fixtures::Path("song.mid"), 60, true);
}

TEST(Resources, RefusedFilesLeaveNothingOpen) {
  std::string bad = fixtures::Write("cycle-random.mp3", std::vector<std::uint8_t>(4096, 0x5A));
  CMedia media(nullptr);
  for (int i = 0; i < 5; ++i) media.Open(bad.c_str());
  playback::SleepMs(100);
  int threads = fixtures::CountThreads(), fds = fixtures::CountFileDescriptors();
  for (int i = 0; i < 200; ++i) EXPECT_EQ(media.Open(bad.c_str()), -1);
  EXPECT_TRUE(ThreadsSettleAtMost(threads + 1)) << fixtures::CountThreads() << " threads, were " << threads;
  EXPECT_LE(fixtures::CountFileDescriptors(), fds);
}

}  // namespace
