// The video window's contract with the shell: notifications on the UI
// thread for real changes only, frames put from another thread and taken
// whole, each once.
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
  EXPECT_FALSE(window.TakeNewerFrame(frame));
  std::thread streaming([&] {
    // Rows with a pitch wider than the picture, as decoders hand them out.
    std::vector<std::uint8_t> rows(3 * 16, 0);
    for (int value = 1; value <= 50; ++value) {
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) rows[y * 16 + x * 4] = static_cast<std::uint8_t>(value);
      window.PutFrame(2, 3, rows.data(), 16);
    }
  });
  std::uint64_t lastTaken = 0;
  for (int i = 0; i < 200; ++i) {
    if (!window.TakeNewerFrame(frame)) continue;
    EXPECT_GT(frame.serial, lastTaken);
    lastTaken = frame.serial;
    ASSERT_EQ(frame.pixels.size(), 6u);
    for (std::uint32_t p : frame.pixels) EXPECT_EQ(p, frame.pixels[0]);  // never half a frame
  }
  streaming.join();
  if (lastTaken < 50) {
    ASSERT_TRUE(window.TakeNewerFrame(frame));
  }
  EXPECT_EQ(frame.width, 2);
  EXPECT_EQ(frame.height, 3);
  EXPECT_EQ(frame.pixels[5], 50u);
  EXPECT_FALSE(window.TakeNewerFrame(frame)) << "a frame is handed over once";
  VideoFrame copy;
  EXPECT_FALSE(window.CopyFrame(copy)) << "a taken frame's buffer is the taker's old one";
  EXPECT_EQ(window.GetFrameCount(), 50u);
  EXPECT_EQ(listener.frames, 50);
  window.PutFrame(2, 3, nullptr, 16);  // refused, not a crash
  window.PutFrame(4, 3, frame.pixels.data() ? reinterpret_cast<const std::uint8_t*>(frame.pixels.data()) : nullptr,
                  8);  // pitch narrower than a row: refused
  EXPECT_EQ(window.GetFrameCount(), 50u);
  window.ClearFrame();
  VideoFrame another;
  EXPECT_FALSE(window.TakeNewerFrame(another));
  CVideoWindow::SetListener(nullptr);
}

// The shell says in which size it shows the picture; the graph reads it
// from its own thread.
TEST(VideoWindow, KeepsTheSizeThePictureIsShownIn) {
  CVideoWindow window;
  int width = -1, height = -1;
  window.GetShownSize(width, height);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  window.SetShownSize(640, 360);
  std::thread([&] { window.GetShownSize(width, height); }).join();
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 360);
  window.SetShownSize(0, 360);  // an empty rectangle: not shown
  window.GetShownSize(width, height);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
}

}  // namespace
