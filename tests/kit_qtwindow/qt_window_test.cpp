/*
 * Sends synthetic Qt events to a shown CQtWindow and checks the window messages and polled mouse
 * state that come out. A hook added by the fixture logs the messages it is handed, and the tests
 * then search that log for the newest entry of a kind. The same window feeds the mouse object,
 * whose state is read after a Poll. The fixture shows the window and polls before a test body
 * runs, so the log already holds start-up messages by then.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include "kit/input/mouse.h"
#include "kit/qtwindow/qt_window.h"
#include "kit/window/keys.h"

namespace {

struct Seen {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  std::vector<std::string> dropped;
};

class RecordingHook : public CWinHook {
 public:
  LRESULT WndProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) override {
    Seen seen{message, wParam, lParam, {}};
    // For this message wParam is a pointer to a DropFiles. The names are copied during the call,
    // so the log does not depend on how long that object lives.
    if (message == WM_DROPFILES) seen.dropped = reinterpret_cast<const DropFiles*>(wParam)->names;
    log.push_back(seen);
    return 0;
  }
  bool Saw(UINT message) const {
    for (const Seen& seen : log)
      if (seen.message == message) return true;
    return false;
  }
  // Searches from the newest entry back, so start-up messages do not hide the one a test has just
  // caused. The pointer goes into log's storage: use it before the next message arrives, as
  // push_back may move the entries.
  const Seen* Last(UINT message) const {
    for (auto it = log.rbegin(); it != log.rend(); ++it)
      if (it->message == message) return &*it;
    return nullptr;
  }
  std::vector<Seen> log;
};

class QtWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.SetClientSize(160, 80);
    // Added before the window is shown, so that the first paint is logged too.
    window.AddHook(&hook);
    window.SetMouse(&mouse);
    window.ShowWindow(SW_SHOWNORMAL);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.GetWidget()));
    QCoreApplication::processEvents();
    mouse.Poll();  // past the mouse's start-up guard time
    mouse.Poll();
  }
  // Members are destroyed in reverse order, so hook dies before window and has to be unregistered
  // first.
  void TearDown() override { window.RemoveHook(&hook); }

  CQtWindow window;
  RecordingHook hook;
  CMouseEx mouse;
};

}  // namespace

TEST_F(QtWindowTest, ExposureBecomesAPaintMessage) { EXPECT_TRUE(hook.Saw(WM_PAINT)); }

TEST_F(QtWindowTest, RightButtonCarriesClientCoordinatesAndFeedsThePolledMouse) {
  QTest::mousePress(window.GetWidget(), Qt::RightButton, {}, QPoint(37, 21));
  const Seen* press = hook.Last(WM_RBUTTONDOWN);
  ASSERT_NE(press, nullptr);
  // x is in the low 16 bits and y in the high: 21 * 65536 + 37 = 1376293.
  EXPECT_EQ(press->lParam, MAKELPARAM(37, 21));
  QTest::mouseRelease(window.GetWidget(), Qt::RightButton, {}, QPoint(37, 21));
  mouse.Poll();
  int x = 0, y = 0, buttons = 0;
  mouse.GetInfo(x, y, buttons);
  EXPECT_EQ(x, 37);
  EXPECT_EQ(y, 21);
  EXPECT_TRUE(mouse.IsPushRButton());  // the quick click is not lost
}

// A window system may tell where the pointer is only as it enters; a
// click there without a move must find the controls under it.
TEST_F(QtWindowTest, ThePointerIsWhereItEnteredBeforeItMoves) {
  QEnterEvent enter(QPointF(52, 33), QPointF(52, 33), window.GetWidget()->mapToGlobal(QPointF(52, 33)));
  QCoreApplication::sendEvent(window.GetWidget(), &enter);
  mouse.Poll();
  int x = 0, y = 0, buttons = 0;
  mouse.GetInfo(x, y, buttons);
  EXPECT_EQ(x, 52);
  EXPECT_EQ(y, 33);
  const Seen* move = hook.Last(WM_MOUSEMOVE);
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(move->lParam, MAKELPARAM(52, 33));
}

TEST_F(QtWindowTest, DroppedFilesAndAddressesArriveAsOneListInOrder) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile("/music/a b.mp3"), QUrl("https://example.invalid/x.mp3"),
                QUrl::fromLocalFile("/music/c.wav")});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window.GetWidget(), &enter);
  // In a real drag Qt delivers the drop only if the enter was accepted. sendEvent skips that rule,
  // so it is checked here.
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window.GetWidget(), &drop);
  const Seen* seen = hook.Last(WM_DROPFILES);
  ASSERT_NE(seen, nullptr);
  // Local files come as plain paths, the space unescaped, while the web address keeps its whole
  // text.
  EXPECT_EQ(seen->dropped,
            (std::vector<std::string>{"/music/a b.mp3", "https://example.invalid/x.mp3", "/music/c.wav"}));
}

// XF86AudioPause comes with Shift from keyboards that put it on their play
// key's second level; it pauses as it is. Other keys keep their modifiers.
TEST_F(QtWindowTest, MediaKeysArriveWithoutTheModifiersHeld) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_MediaPause, Qt::ShiftModifier);
  QCoreApplication::sendEvent(window.GetWidget(), &press);
  const Seen* pause = hook.Last(WM_KEYDOWN);
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->wParam, static_cast<WPARAM>(VK_PAUSE));
  // lParam carries the modifiers: 0 here although Shift was held, kKeyShift for the arrow key
  // below.
  EXPECT_EQ(pause->lParam, 0);
  QTest::keyClick(window.GetWidget(), Qt::Key_Left, Qt::ShiftModifier);
  // Looked up afresh, because the new key messages have grown the log and pause may no longer
  // point to a live entry.
  EXPECT_EQ(hook.Last(WM_KEYDOWN)->wParam, static_cast<WPARAM>(VK_LEFT));
  EXPECT_EQ(hook.Last(WM_KEYDOWN)->lParam, kKeyShift);
}

TEST_F(QtWindowTest, CloseRequestIsAMessageAndTheWindowStaysUntilTheProgramEnds) {
  window.GetWidget()->close();
  EXPECT_TRUE(hook.Saw(WM_CLOSE));
  EXPECT_TRUE(window.IsCloseRequested());
  // QWidget::close hides a widget that accepts its close event, so a window still visible has
  // refused it.
  EXPECT_TRUE(window.IsVisible());
}

TEST_F(QtWindowTest, CursorSwitchHidesAndShowsTheSystemCursor) {
  window.ShowCursorState(false);
  EXPECT_EQ(window.GetWidget()->cursor().shape(), Qt::BlankCursor);
  window.ShowCursorState(true);
  EXPECT_EQ(window.GetWidget()->cursor().shape(), Qt::ArrowCursor);
}
