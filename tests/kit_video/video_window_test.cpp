// The video window's contract with the shell: notifications on the UI
// thread for real changes only, frames put from another thread and read
// back whole.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "kit/video/video_window.h"

namespace {

class RecordingListener : public IVideoWindowListener {
 public:
  void OnVideoWindowCreated(CVideoWindow*) override { events.push_back("created"); }
  void OnVideoWindowDestroyed(CVideoWindow*) override { events.push_back("destroyed"); }
  void OnVideoWindowChanged(CVideoWindow*) override { events.push_back("changed"); }
  void OnVideoFrame(CVideoWindow*) override { ++frames; }
  std::vector<std::string> events;
  std::atomic<int> frames{0};
};

TEST(VideoWindow, TellsTheShellAboutRealChangesOnly) {
  RecordingListener listener;
  CVideoWindow::SetListener(&listener);
  {
    CVideoWindow window;
    window.SetWindowPosition(1, 2, 30, 40);
    window.SetWindowPosition(1, 2, 30, 40);  // the same again: nothing to tell
    window.SetVisible(true);
    window.SetVisible(true);
    EXPECT_EQ(window.GetWindowPosition(), (RECT{1, 2, 31, 42}));
  }
  CVideoWindow::SetListener(nullptr);
  EXPECT_EQ(listener.events, (std::vector<std::string>{"created", "changed", "changed", "destroyed"}));
}

TEST(VideoWindow, FramesFromAnotherThreadArriveWhole) {
  RecordingListener listener;
  CVideoWindow::SetListener(&listener);
  CVideoWindow window;
  VideoFrame frame;
  EXPECT_FALSE(window.CopyFrame(frame));
  std::thread streaming([&] {
    // Rows with a pitch wider than the picture, as decoders hand them out.
    std::vector<std::uint8_t> rows(3 * 16, 0);
    for (int value = 1; value <= 50; ++value) {
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) rows[y * 16 + x * 4] = static_cast<std::uint8_t>(value);
      window.PutFrame(2, 3, rows.data(), 16);
    }
  });
  for (int i = 0; i < 200; ++i) {
    if (!window.CopyFrame(frame)) continue;
    ASSERT_EQ(frame.pixels.size(), 6u);
    for (std::uint32_t p : frame.pixels) EXPECT_EQ(p, frame.pixels[0]);  // never half a frame
  }
  streaming.join();
  ASSERT_TRUE(window.CopyFrame(frame));
  EXPECT_EQ(frame.width, 2);
  EXPECT_EQ(frame.height, 3);
  EXPECT_EQ(frame.pixels[5], 50u);
  EXPECT_EQ(window.GetFrameCount(), 50u);
  EXPECT_EQ(listener.frames, 50);
  window.PutFrame(2, 3, nullptr, 16);  // refused, not a crash
  window.PutFrame(4, 3, frame.pixels.data() ? reinterpret_cast<const std::uint8_t*>(frame.pixels.data()) : nullptr,
                  8);  // pitch narrower than a row: refused
  EXPECT_EQ(window.GetFrameCount(), 50u);
  window.ClearFrame();
  EXPECT_FALSE(window.CopyFrame(frame));
  CVideoWindow::SetListener(nullptr);
}

}  // namespace
