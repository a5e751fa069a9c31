/*
 * Checks CMyRegionHook, which shapes a window after a picture and lets the mouse drag it by the
 * permitted parts. The drag rule is first tested on bare points through IsDragPos. After that,
 * simulated mouse events go to a shown window and the tests compare how far it moved. The fixture
 * supplies the picture and the window, while each test makes its own hook on them. The last test
 * overrides StartSystemMove to see that a move accepted there is not also carried out by the hook.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "app/my_region_hook.h"
#include "kit/qtwindow/qt_region.h"
#include "kit/qtwindow/qt_window.h"
#include "kit/surface/dib32.h"

namespace {

struct DragCase {
  POINT point;
  bool dragsWithoutControls;
  bool dragsWithControls;
};

class RegionHookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    picture.CreateSurface(120, 60);
    picture.Clear(0xFF445566);
    // Leaves a hole over x 40 to 79 and y 20 to 39. The shape test looks for it at (50, 30).
    picture.FillRect({40, 20, 80, 40}, 0);
    window.SetClientSize(120, 60);
    window.MoveTo(100, 100);
    window.ShowWindow(SW_SHOWNORMAL);
    // The window must be on the screen before mouse events and positions mean anything. If this
    // fails, gtest does not run the test body.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.GetWidget()));
  }

  // Presses at a client point, moves the cursor by (dx, dy) on the screen
  // in two steps, releases; answers how far the window moved.
  QPoint Drag(QPoint press, QPoint delta) {
    QWidget* widget = window.GetWidget();
    const QPoint start = widget->pos();
    const QPoint grabbed = widget->mapToGlobal(press);
    QTest::mousePress(widget, Qt::LeftButton, {}, press);
    for (int step = 1; step <= 2; ++step) {
      // The path is kept in screen coordinates because the window moves under the cursor, and the
      // client point is worked out afresh for every event. A delta of (30, 16) gives the steps
      // (15, 8) and (30, 16).
      const QPoint cursor = grabbed + delta * step / 2;
      QTest::mouseMove(widget, widget->mapFromGlobal(cursor));
    }
    QTest::mouseRelease(widget, Qt::LeftButton, {}, widget->mapFromGlobal(grabbed + delta));
    return widget->pos() - start;
  }

  CDIB32 picture;
  CQtWindow window;
};

}  // namespace

TEST(MyRegionHook, DragStartsInsideTheDragRectangleAndOutsideEveryExcludedOne) {
  CDIB32 picture;
  picture.CreateSurface(4, 4);
  CQtWindow window;
  CMyRegionHook hook(&window, picture);
  hook.dragRect = {10, 10, 110, 50};
  const std::vector<RECT> controls = {{20, 20, 30, 30}, {60, 10, 100, 40}};
  // Left and top edges belong to a rectangle, right and bottom edges do not. So x = 30 is already
  // outside the control {20, 20, 30, 30}, while (99, 39) is still inside {60, 10, 100, 40}.
  const DragCase cases[] = {
      {{5, 20}, false, false},    // left of the drag rectangle
      {{10, 10}, true, true},     // its top-left corner belongs to it
      {{110, 20}, false, false},  // its right edge does not
      {{15, 45}, true, true},
      {{25, 25}, true, false},    // on a control
      {{30, 25}, true, true},     // a control's right edge is outside it
      {{99, 39}, true, false},    // the movie rectangle's last pixel
  };
  for (const DragCase& c : cases) EXPECT_EQ(hook.IsDragPos(c.point), c.dragsWithoutControls) << c.point.x << "," << c.point.y;
  // The first pass ran without an exclusion list. The hook takes a pointer to the list, so
  // controls has to outlive its use.
  hook.excludeRects = &controls;
  for (const DragCase& c : cases) EXPECT_EQ(hook.IsDragPos(c.point), c.dragsWithControls) << c.point.x << "," << c.point.y;
}

TEST_F(RegionHookTest, HookShapesTheWindowAndLeavesTheChainWhenDestroyed) {
  {
    // The inner block ends the hook's life while the window lives on, which lets the presses below
    // arrive at a window without a hook.
    CMyRegionHook hook(&window, picture);
    EXPECT_EQ(window.GetWidget()->mask(), ToQRegion(hook.GetRegion().GetRects()));
    EXPECT_FALSE(window.GetWidget()->mask().contains(QPoint(50, 30)));
    EXPECT_TRUE(window.GetWidget()->mask().contains(QPoint(10, 30)));
  }
  // A press after the hook is gone must not reach it.
  QTest::mousePress(window.GetWidget(), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(window.GetWidget(), Qt::LeftButton, {}, QPoint(5, 5));
}

TEST_F(RegionHookTest, DragOnTheBackgroundMovesTheWindowWithTheCursor) {
  CMyRegionHook hook(&window, picture);
  hook.dragRect = {0, 0, 120, 60};
  EXPECT_EQ(Drag(QPoint(100, 50), QPoint(30, 16)), QPoint(30, 16));
  EXPECT_FALSE(hook.IsDragging());
}

TEST_F(RegionHookTest, DragOnAControlOrOutsideTheDragRectangleDoesNotMove) {
  CMyRegionHook hook(&window, picture);
  hook.dragRect = {0, 0, 100, 60};
  const std::vector<RECT> controls = {{4, 4, 24, 24}};
  hook.excludeRects = &controls;
  // (10, 10) lies on the control and (110, 10) beyond the drag rectangle's right edge at 100, so
  // neither moves the window. The third press shows that the same hook still drags after two
  // refusals, here to the left.
  EXPECT_EQ(Drag(QPoint(10, 10), QPoint(30, 16)), QPoint(0, 0));
  EXPECT_EQ(Drag(QPoint(110, 10), QPoint(30, 16)), QPoint(0, 0));
  EXPECT_EQ(Drag(QPoint(30, 50), QPoint(-12, 8)), QPoint(-12, 8));
}

namespace {

// A window whose window system takes every drag handed to it.
class SystemMovedWindow : public CQtWindow {
 public:
  // Returning true tells the caller that the window system has taken over the move. Nothing moves
  // in fact, so a changed position could only come from the hook.
  bool StartSystemMove() override {
    ++systemMoves;
    return true;
  }
  int systemMoves = 0;
};

}  // namespace

TEST(MyRegionHook, ADragTheWindowSystemTakesIsLeftToItAndOnlyFromWhereTheDragRuleAllows) {
  CDIB32 picture;
  picture.CreateSurface(120, 60);
  picture.Clear(0xFF445566);
  SystemMovedWindow window;
  window.SetClientSize(120, 60);
  window.MoveTo(100, 100);
  window.ShowWindow(SW_SHOWNORMAL);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.GetWidget()));
  // The hook is declared after the window and the picture it is given, so it is destroyed before
  // them.
  CMyRegionHook hook(&window, picture);
  hook.dragRect = {0, 0, 100, 60};
  const std::vector<RECT> controls = {{4, 4, 24, 24}};
  hook.excludeRects = &controls;
  QWidget* widget = window.GetWidget();
  const struct {
    QPoint press;
    int systemMoves;
  } cases[] = {{{10, 10}, 0}, {{110, 10}, 0}, {{30, 50}, 1}};
  // The control at (10, 10) and the point beyond the drag rectangle must not ask for a system move
  // at all. The press at (30, 50) must ask exactly once, whatever mouse events follow it.
  for (const auto& c : cases) {
    window.systemMoves = 0;
    QTest::mousePress(widget, Qt::LeftButton, {}, c.press);
    QTest::mouseMove(widget, c.press + QPoint(30, 16));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, c.press + QPoint(30, 16));
    EXPECT_EQ(window.systemMoves, c.systemMoves) << c.press.x() << "," << c.press.y();
    EXPECT_EQ(widget->pos(), QPoint(100, 100)) << "the hook moved the window itself";
  }
}
