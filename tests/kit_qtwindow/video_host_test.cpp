/*
 * Checks that CQtVideoHost gives a CVideoWindow a child widget in its owner's window and shows the
 * frames put into it. The fixture sets the default owner before a test creates its video window.
 * Frames may come from another thread; the main thread's event loop then has to run before the
 * picture is checked.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <thread>

#include "kit/qtwindow/qt_video_host.h"
#include "kit/qtwindow/qt_window.h"

namespace {

class VideoHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.SetClientSize(200, 100);
    window.ShowWindow(SW_SHOWNORMAL);
    CVideoWindow::SetDefaultOwner(&window);
  }
  // The owner is set through a static call and would outlast the fixture, so it is cleared before
  // window is destroyed.
  void TearDown() override { CVideoWindow::SetDefaultOwner(nullptr); }

  CQtWindow window;
  CQtVideoHost host;
};

void PutColour(CVideoWindow& video, std::uint32_t colour) {
  // The pixels die on return while drawing comes later, so PutFrame has to copy them.
  std::vector<std::uint32_t> pixels(16 * 8, colour);
  video.PutFrame(16, 8, reinterpret_cast<const std::uint8_t*>(pixels.data()), 16 * 4);
}

}  // namespace

TEST_F(VideoHostTest, VideoWindowIsAChildAtItsRectangleShowingTheLatestFrame) {
  CVideoWindow video;
  video.SetWindowPosition(20, 10, 80, 40);
  EXPECT_FALSE(host.WidgetOf(&video) && host.WidgetOf(&video)->isVisible());
  video.SetVisible(true);
  QWidget* child = host.WidgetOf(&video);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->parentWidget(), window.GetWidget());
  EXPECT_EQ(child->geometry(), QRect(20, 10, 80, 40));
  EXPECT_TRUE(child->isVisible());

  std::thread([&video] { PutColour(video, 0xFF10C020); }).join();  // the streaming thread
  QCoreApplication::processEvents();
  const QImage shown = window.GetWidget()->grab().toImage();
  EXPECT_EQ(shown.pixel(60, 30) & 0xFFFFFF, 0x10C020u);
  video.SetVisible(false);
  EXPECT_FALSE(child->isVisible());
}

TEST_F(VideoHostTest, FullScreenScalesTheVideoRectangleWithThePicture) {
  CVideoWindow video;
  video.SetWindowPosition(20, 10, 80, 40);
  video.SetVisible(true);
  window.ShowFullScreen(200, 100);
  QCoreApplication::processEvents();
  const QRect view = window.GetViewRect();
  // A view 1000 wide gives a scale of 5: the rectangle then starts 100 past the view's left edge
  // and is 400 wide.
  const double scale = view.width() / 200.0;
  const QRect placed = host.WidgetOf(&video)->geometry();
  EXPECT_EQ(placed.left(), view.left() + static_cast<int>(20 * scale));
  EXPECT_EQ(placed.width(), static_cast<int>(80 * scale));
}

TEST_F(VideoHostTest, DestroyedVideoWindowTakesItsWidgetAndLateFramesAreIgnored) {
  // QPointer turns null when the widget is deleted, so the check touches no dead object.
  QPointer<QWidget> child;
  {
    CVideoWindow video;
    video.SetWindowPosition(0, 0, 50, 50);
    video.SetVisible(true);
    child = host.WidgetOf(&video);
    PutColour(video, 0xFF0000FF);  // its event is still queued below
  }
  EXPECT_TRUE(child.isNull());
  QCoreApplication::processEvents();
}
