// Where the picture goes in the movie rectangle.
#include <gtest/gtest.h>

#include "media/avi/movie_placement.h"

namespace {

struct Case {
  const char* name;
  int videoW, videoH, targetW, targetH;
  bool fit, keepAspect, center;
  // The destination is relative to the movie rectangle's own corner, and right and bottom are
  // exclusive.
  RECT source, destination;
  bool stretch;
};

TEST(MoviePlacement, FitsCentresOrCuts) {
  // Keeping the aspect takes the smaller of the two scales. For 320 x 240 in 640 x 960 that is
  // min(2, 4) = 2, so 640 x 480 with (960 - 480) / 2 = 240 above. In 640 x 240 the scale is 1, and
  // stretch is still set because fit was asked for. Without fit, one side too large is enough to
  // turn centring off.
  const Case cases[] = {
      {"native, centred", 320, 240, 640, 480, false, false, true, {0, 0, 320, 240}, {160, 120, 480, 360}, false},
      {"native, corner", 320, 240, 640, 480, false, false, false, {0, 0, 320, 240}, {0, 0, 320, 240}, false},
      {"larger: top-left part", 800, 600, 640, 480, false, false, true, {0, 0, 640, 480}, {0, 0, 640, 480}, false},
      {"wider only: cut, not centred", 800, 200, 640, 480, false, false, true, {0, 0, 640, 200}, {0, 0, 640, 200}, false},
      {"fit, stretched", 320, 240, 640, 240, true, false, true, {0, 0, 320, 240}, {0, 0, 640, 240}, true},
      {"fit, aspect, pillar-box", 320, 240, 640, 240, true, true, true, {0, 0, 320, 240}, {160, 0, 480, 240}, true},
      {"fit, aspect, letter-box", 320, 240, 640, 960, true, true, true, {0, 0, 320, 240}, {0, 240, 640, 720}, true},
      {"fit, aspect, corner", 320, 240, 640, 960, true, true, false, {0, 0, 320, 240}, {0, 0, 640, 480}, true},
  };
  for (const Case& c : cases) {
    MoviePlacement p = PlaceMovie(c.videoW, c.videoH, c.targetW, c.targetH, c.fit, c.keepAspect, c.center);
    EXPECT_EQ(c.source, p.source) << c.name;
    EXPECT_EQ(c.destination, p.destination) << c.name;
    EXPECT_EQ(c.stretch, p.stretch) << c.name;
  }
}

}  // namespace
