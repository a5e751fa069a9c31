// The shell on a real X server: window size and shape, drag, Alt+F4, the
// single-instance hand-over, and the desktop and full-screen modes.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include "x_tools.h"
#include "xvfb_session.h"

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

std::string BuildDir() {
  const char* build = std::getenv("BRAMBLE_BUILD_DIR");
  return build ? build : ".";
}
std::string Program() { return BuildDir() + "/tests/bramble_fixture_shell"; }

// Holds the helpers that both kinds of desktop share. The display is passed in as an argument
// because the derived Desktop owns it.
class ShellOnX : public ::testing::Test {
 protected:
  std::unique_ptr<ChildProcess> Launch(const XvfbSession& x, int mode = 0, std::vector<std::string> environment = {}) {
    environment.insert(environment.end(), {"DISPLAY=" + x.Display(), "QT_QPA_PLATFORM=xcb",
                                           "BRAMBLE_FIXTURE_MODE=" + std::to_string(mode)});
    return std::make_unique<ChildProcess>(std::vector<std::string>{Program()}, environment);
  }

  // A drag on the background moves the window by the drag's distance; one
  // on the control or the movie rectangle does not move it.
  void ExpectTheDragRule(const XvfbSession& x) {
    // The ASSERT below needs a function that returns void, so this helper reports through gtest
    // and not through a result.
    auto program = Launch(x);
    const std::string window = x.WaitForWindow(kPlayerWindow);
    ASSERT_FALSE(window.empty());
    SleepMs(300);
    const Geometry start = GeometryOf(x, window);
    Drag(x, window, 200, 100, 60, 40);
    const Geometry moved = GeometryOf(x, window);
    EXPECT_EQ(moved.x, start.x + 60);
    EXPECT_EQ(moved.y, start.y + 40);
    // Both of these drags are measured against the position after the first one, so a move by
    // either of them shows as a difference from moved.
    Drag(x, window, 30, 30, 80, 80);   // the control
    Drag(x, window, 120, 60, 80, 80);  // the movie rectangle
    const Geometry still = GeometryOf(x, window);
    EXPECT_EQ(still.x, moved.x);
    EXPECT_EQ(still.y, moved.y);
  }

  // Gives a null image when the screenshot fails or cannot be loaded.
  static QImage Shot(const XvfbSession& x, const std::string& name) {
    const std::string file = ShotFolder() + "/" + name;
    return Screenshot(x, file) ? QImage(QString::fromStdString(file)) : QImage();
  }
};

// One display for a whole suite, with or without a window manager.
template <bool kWindowManager>
class Desktop : public ShellOnX {
 protected:
  // Static members exist once per template instance, so the bare and the managed suite each start
  // a display of their own.
  static void SetUpTestSuite() {
    x_ = std::make_unique<XvfbSession>(kScreenWidth, kScreenHeight, kWindowManager);
    // A null pointer carries the failed start over to SetUp, where each test fails with a message.
    if (!x_->Start()) x_.reset();
  }
  static void TearDownTestSuite() { x_.reset(); }
  void SetUp() override { ASSERT_TRUE(x_) << "Xvfb did not start" << (kWindowManager ? " with openbox" : ""); }
  static std::unique_ptr<XvfbSession> x_;
};
template <bool kWindowManager>
std::unique_ptr<XvfbSession> Desktop<kWindowManager>::x_;

using BareDesktop = Desktop<false>;
using ManagedDesktop = Desktop<true>;

}  // namespace

TEST_F(BareDesktop, WindowHasTheSkinsSizeAndItsHoleShowsTheDesktop) {
  auto program = Launch(*x_);
  const std::string window = x_->WaitForWindow(kPlayerWindow);
  ASSERT_FALSE(window.empty());
  SleepMs(300);
  const Geometry g = GeometryOf(*x_, window);
  EXPECT_EQ(g.width, 240);
  EXPECT_EQ(g.height, 120);
  // xwininfo prints this text only for a window that has a shape set, so a plain rectangular
  // window fails here.
  EXPECT_NE(x_->Run("xwininfo -shape -id " + window).find("Window shape extents"), std::string::npos);

  const QImage shot = Shot(*x_, "bare-window.png");
  ASSERT_FALSE(shot.isNull());
  // Screenshot pixels are in screen coordinates, hence the window's origin is added. The mask
  // drops the alpha byte, leaving RGB to compare.
  EXPECT_EQ(shot.pixel(g.x + 200, g.y + 100) & 0xFFFFFF, 0x2050A0u);  // background
  EXPECT_EQ(shot.pixel(g.x + 30, g.y + 30) & 0xFFFFFF, 0xC03030u);    // the control
  // Counts the pixels of a 30x30 square in the hole that belong to the root window's pattern. All
  // 900 must match, so a single painted pixel fails the test.
  int desktop = 0;
  for (int y = 45; y < 75; ++y)
    for (int x = 105; x < 135; ++x) desktop += IsRetroPattern(shot.pixel(g.x + x, g.y + y));
  EXPECT_EQ(desktop, 30 * 30);  // the hole shows the patterned root window
}

TEST_F(BareDesktop, OnAHighDensityScreenTheWholePictureAndItsShapeAreScaled) {
  // With a factor of 2 each window coordinate of the unscaled test doubles: the background point
  // (200, 100) becomes (400, 200), and the hole's columns 105 to 134 become 210 to 269, which
  // makes 60 * 60 pixels.
  auto program = Launch(*x_, 0, {"QT_SCALE_FACTOR=2"});
  const std::string window = x_->WaitForWindow(kPlayerWindow);
  ASSERT_FALSE(window.empty());
  SleepMs(300);
  const Geometry g = GeometryOf(*x_, window);
  EXPECT_EQ(g.width, 480);
  EXPECT_EQ(g.height, 240);
  const QImage shot = Shot(*x_, "bare-window-scaled.png");
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.pixel(g.x + 400, g.y + 200) & 0xFFFFFF, 0x2050A0u);
  EXPECT_EQ(shot.pixel(g.x + 60, g.y + 60) & 0xFFFFFF, 0xC03030u);
  int desktop = 0;
  for (int y = 90; y < 150; ++y)
    for (int x = 210; x < 270; ++x) desktop += IsRetroPattern(shot.pixel(g.x + x, g.y + y));
  EXPECT_EQ(desktop, 60 * 60);
}

TEST_F(BareDesktop, DragOnTheBackgroundMovesTheWindowAndOnAControlDoesNot) { ExpectTheDragRule(*x_); }

TEST_F(BareDesktop, EitherAltWithF4EndsTheProgram) {
  // Each combination ends the program, so each needs a fresh start. Waiting for the exit at the
  // end of a pass also keeps the next launch from being handed over to the previous instance.
  for (const char* keys : {"alt+F4", "Alt_R+F4"}) {
    auto program = Launch(*x_);
    const std::string window = x_->WaitForWindow(kPlayerWindow);
    ASSERT_FALSE(window.empty());
    SleepMs(300);
    // No window manager runs here to give the window the keyboard, so xdotool sets the focus
    // itself. F4 and both Alt keys are first pressed alone, to show that only the combination ends
    // the program.
    x_->Run("xdotool windowfocus --sync " + window + " key F4 sleep 0.2 key alt sleep 0.2 key Alt_R sleep 0.2");
    EXPECT_TRUE(program->IsRunning()) << "either key alone does nothing";
    x_->Run("xdotool windowfocus --sync " + window + " key " + keys);
    EXPECT_EQ(program->Wait(3000), 0) << keys;
  }
}

TEST_F(BareDesktop, SecondStartHandsOverAndExitsZero) {
  auto first = Launch(*x_);
  // The first window must be up before the second start; otherwise the two processes could race
  // for which of them is the first.
  ASSERT_FALSE(x_->WaitForWindow(kPlayerWindow).empty());
  auto second = Launch(*x_);
  EXPECT_EQ(second->Wait(5000), 0);
  EXPECT_TRUE(first->IsRunning());
  EXPECT_EQ(CountWindows(*x_, kPlayerWindow), 1);
}

// Under a window manager the drag is the manager's own move.
TEST_F(ManagedDesktop, DragOnTheBackgroundMovesTheWindowAndOnAControlDoesNot) { ExpectTheDragRule(*x_); }

TEST_F(ManagedDesktop, SecondStartBringsTheMinimizedWindowBack) {
  auto first = Launch(*x_);
  const std::string window = x_->WaitForWindow(kPlayerWindow);
  ASSERT_FALSE(window.empty());
  SleepMs(300);
  // The window manager unmaps and maps in its own time: wait for each.
  const auto reaches = [&](const char* state) {
    bool reached = false;
    // Up to 50 looks with 50 ms between them, so about 2.5 seconds plus the time xwininfo takes.
    // The sleep sits in the loop's step and therefore also runs once after a successful look.
    for (int i = 0; i < 50 && !reached; ++i, SleepMs(50))
      reached = x_->Run("xwininfo -id " + window).find(state) != std::string::npos;
    return reached;
  };
  x_->Run("xdotool windowminimize --sync " + window);
  // The window has to be seen unmapped first. Without this wait the check for "IsViewable" could
  // pass on a window that had not been minimized yet.
  ASSERT_TRUE(reaches("IsUnMapped"));
  auto second = Launch(*x_);
  EXPECT_EQ(second->Wait(5000), 0);
  EXPECT_TRUE(reaches("IsViewable"));
  // xdotool ends the id with a line feed, so the expected text has one too. This checks that the
  // window is active again, not merely visible.
  EXPECT_EQ(x_->Run("xdotool getactivewindow"), window + "\n");
}

TEST_F(ManagedDesktop, DesktopAndFullScreenModesFillTheScreen) {
  // The modes run one after another on the same display, so each message names the mode that
  // failed.
  for (int mode : {1, 3, 4}) {
    auto program = Launch(*x_, mode);
    const std::string window = x_->WaitForWindow(kPlayerWindow);
    ASSERT_FALSE(window.empty()) << "mode " << mode;
    SleepMs(500);
    const Geometry g = GeometryOf(*x_, window);
    EXPECT_EQ(g.x, 0) << "mode " << mode;
    EXPECT_EQ(g.y, 0) << "mode " << mode;
    EXPECT_EQ(g.width, kScreenWidth) << "mode " << mode;
    EXPECT_EQ(g.height, kScreenHeight) << "mode " << mode;
    if (mode == 3) {
      const QImage shot = Shot(*x_, "fullscreen-640x480.png");
      EXPECT_EQ(shot.pixel(kScreenWidth / 2, kScreenHeight / 2) & 0xFFFFFF, 0x208040u);
    }
    // Ends this instance before the next mode starts, since a second start would hand over to it
    // and exit without opening a window in the new mode.
    program->Stop();
  }
}

TEST_F(ManagedDesktop, AltF4ThroughTheWindowManagerEndsTheProgram) {
  auto program = Launch(*x_);
  const std::string window = x_->WaitForWindow(kPlayerWindow);
  ASSERT_FALSE(window.empty());
  SleepMs(300);
  // windowactivate asks the window manager to focus the window, where the bare desktop's test has
  // to use windowfocus. An exit code of 0 shows that the program ended normally.
  x_->Run("xdotool windowactivate --sync " + window + " key alt+F4");
  EXPECT_EQ(program->Wait(3000), 0);
}
