// Entry point of the media suites: a Qt core application, so window
// timers tick, and a silent real-time audio sink for the graph unless the
// caller named one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  setenv("BRAMBLE_AUDIO_SINK", "fakesink sync=true", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
