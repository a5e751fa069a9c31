// A graph working towards its first frame, told from one that has stalled.
#include <gtest/gtest.h>

#include "kit/graph/preroll_watch.h"

namespace {

// Checks every 100 ms for `seconds` with the process using `busyShare` of
// the time; true when the watch called it a stall.
bool StallsWhileQuiet(double seconds, double busyShare) {
  graph::PrerollWatch watch(1200, 0, 0);
  for (long long now = 100; now <= seconds * 1000; now += 100)
    if (watch.Stalled(now, static_cast<long long>(now * busyShare))) return true;
  return false;
}

TEST(PrerollWatch, QuietAndIdleStallsQuietButBusyDoesNot) {
  EXPECT_FALSE(StallsWhileQuiet(1.1, 0.0));  // not yet the idle period
  EXPECT_TRUE(StallsWhileQuiet(1.2, 0.0));
  EXPECT_TRUE(StallsWhileQuiet(1.3, 0.01));  // a graph waiting for ever uses next to nothing
  EXPECT_FALSE(StallsWhileQuiet(4.0, 0.3));  // a large first frame decoding on a loaded machine
}

TEST(PrerollWatch, AMessageIsProgress) {
  graph::PrerollWatch watch(1200, 0, 0);
  EXPECT_FALSE(watch.Stalled(1000, 0));
  watch.OnMessage(1100, 0);
  EXPECT_FALSE(watch.Stalled(2200, 0));
  EXPECT_TRUE(watch.Stalled(2300, 0));
}

}  // namespace
