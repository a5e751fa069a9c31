/*
 * Exercises display-mode switching at two levels. The FullScreenChain tests drive a CDirectDraw
 * directly, on a window that reports an invented screen size, so fallbacks can be checked whatever
 * the real screen is. The DisplayModes tests run a CApp through AppHarness and do their checks in
 * the inLoop callback, which ends the frame loop itself. Both of these enter a larger mode first
 * and then return to mode 0, to see that the size and the topmost or full-screen state are put
 * back.
 */
#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>

#include "app/full_screen_chain.h"
#include "app_harness.h"
#include "kit/display/direct_draw.h"
#include "kit/qtwindow/qt_window.h"

namespace {

class FakeScreenWindow : public CQtWindow {
 public:
  explicit FakeScreenWindow(POINT screen) : screen_(screen) {}
  POINT GetScreenSize() const override { return screen_; }

 private:
  POINT screen_;
};

QWidget* WidgetOf(CApp& app) { return static_cast<CQtWindow*>(app.GetMainWindow())->GetWidget(); }

}  // namespace

TEST(FullScreenChain, FallsBackBySizeAndTheModeFollowsTheWidthThatWasSet) {
  struct Case {
    POINT screen;
    int asked;
    int got;
    bool fullScreen;
  } cases[] = {
      {{1024, 768}, 4, 4, true}, {{1024, 768}, 2, 2, true}, {{1024, 768}, 3, 3, true},
      {{1024, 768}, 9, 4, true},  // above 4 counts as 4
      {{640, 480}, 4, 2, true},   // 800x600 does not fit: 320x240 next
      {{640, 480}, 3, 3, true},
      {{300, 200}, 4, 3, false},  // nothing fits: the 640x480 window
      {{300, 200}, 2, 3, false},
  };
  for (const Case& c : cases) {
    FakeScreenWindow window(c.screen);
    CDirectDraw display(&window);
    int mode = c.asked;
    // Resolve rewrites mode to the one it settled on and returns 0 even for a fallback. Asking for
    // 4 on a 640x480 screen ends in mode 2, and on 300x200 in mode 3 without full screen, so
    // callers must read mode again afterwards.
    EXPECT_EQ(full_screen_chain::Resolve(display, mode), 0);
    EXPECT_EQ(mode, c.got) << c.screen.x << "x" << c.screen.y << " asked " << c.asked;
    EXPECT_EQ(display.GetDisplayMode().fullScreen, c.fullScreen);
  }
}

TEST(FullScreenChain, OnlyTheFirstSuccessfulTestCounts) {
  FakeScreenWindow window({1024, 768});
  CDirectDraw display(&window);
  // The tests between Begin and End are one bracket: 2000x2000 exceeds the 1024x768 screen and
  // fails, 640x480 is the first to succeed, and End puts that one into effect.
  display.BeginChangeDisplay();
  EXPECT_NE(display.TestDisplayMode(2000, 2000, true), 0);
  EXPECT_EQ(display.TestDisplayMode(640, 480, true), 0);
  EXPECT_EQ(display.TestDisplayMode(800, 600, true), 0);  // ignored
  EXPECT_EQ(display.EndChangeDisplay(), 0);
  EXPECT_EQ(display.GetDisplayMode().width, 640);
  display.BeginChangeDisplay();
  EXPECT_NE(display.TestDisplayMode(2000, 2000, true), 0);
  // A bracket without a successful test makes End fail, and the 640x480 mode set before it does
  // not survive either.
  EXPECT_NE(display.EndChangeDisplay(), 0);
  EXPECT_EQ(display.GetDisplayMode().depth, 0);  // no mode in effect
}

TEST(DisplayModes, DesktopModeCoversTheScreenAndIsTopmostOnlyWhileActive) {
  AppHarness harness;
  harness.inLoop = [](CApp& app, FakePlayer& player) {
    CQtWindow* window = static_cast<CQtWindow*>(app.GetMainWindow());
    const POINT screen = window->GetScreenSize();
    player.displayMode = 1;
    EXPECT_EQ(app.SetDisplayMode(player.displayMode), 0);
    // The region hook exists only in the windowed mode of this test: it is gone in mode 1 and back
    // after the return to mode 0.
    EXPECT_EQ(app.GetRegionHook(), nullptr);
    EXPECT_EQ(WidgetOf(app)->size(), QSize(screen.x, screen.y));
    EXPECT_EQ(app.GetDisplaySize().x, screen.x);
    EXPECT_EQ(app.GetDisplay()->GetBackBuffer()->GetWidth(), screen.x);
    EXPECT_TRUE(window->IsTopmost());
    // Activation is simulated by hand: 0 means the application lost the foreground, 1 that it got
    // it back.
    window->SendMessage(WM_ACTIVATEAPP, 0);
    EXPECT_FALSE(window->IsTopmost());
    window->SendMessage(WM_ACTIVATEAPP, 1);
    EXPECT_TRUE(window->IsTopmost());

    player.displayMode = 0;
    EXPECT_EQ(app.SetDisplayMode(player.displayMode), 0);
    EXPECT_FALSE(window->IsTopmost());
    window->SendMessage(WM_ACTIVATEAPP, 1);
    EXPECT_FALSE(window->IsTopmost());  // only mode 1 follows activation
    EXPECT_NE(app.GetRegionHook(), nullptr);
    EXPECT_EQ(WidgetOf(app)->size(), QSize(FakePlayer::kWidth, FakePlayer::kHeight));
    app.EndFrameLoop();
  };
  harness.Run();
}

TEST(DisplayModes, FullScreenScalesTheLogicalPictureAndMapsTheMouseBack) {
  AppHarness harness;
  harness.inLoop = [](CApp& app, FakePlayer& player) {
    CQtWindow* window = static_cast<CQtWindow*>(app.GetMainWindow());
    const POINT screen = window->GetScreenSize();
    // On a smaller screen mode 3 would fall back to a plain window, and the full-screen checks
    // below would not apply.
    ASSERT_GE(screen.x, 640);
    ASSERT_GE(screen.y, 480);
    player.displayMode = 3;
    EXPECT_EQ(app.SetDisplayMode(player.displayMode), 0);
    EXPECT_EQ(player.displayMode, 3);
    EXPECT_TRUE(window->IsFullScreen());
    EXPECT_EQ(app.GetDisplaySize().x, 640);
    EXPECT_EQ(app.GetDisplaySize().y, 480);
    EXPECT_EQ(app.GetDisplay()->GetBackBuffer()->GetWidth(), 640);
    const QRect view = window->GetViewRect();
    EXPECT_EQ(view.center(), QRect(0, 0, screen.x, screen.y).center());
    // QRect's right() and bottom() name the last pixel inside, so adding 0.5 aims at its middle.
    // Scaled back to the 640x480 picture, it must give 639, 479 and never a point just outside.
    const POINT corner = window->MapToClient(QPointF(view.right() + 0.5, view.bottom() + 0.5));
    EXPECT_EQ(corner.x, 639);
    EXPECT_EQ(corner.y, 479);
    const POINT origin = window->MapToClient(QPointF(view.left(), view.top()));
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);

    player.displayMode = 0;
    EXPECT_EQ(app.SetDisplayMode(player.displayMode), 0);
    EXPECT_FALSE(window->IsFullScreen());
    EXPECT_EQ(WidgetOf(app)->size(), QSize(FakePlayer::kWidth, FakePlayer::kHeight));
    app.EndFrameLoop();
  };
  harness.Run();
}
