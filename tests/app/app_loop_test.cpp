/*
 * Runs the application's real frame loop around a fake player and checks start-up, ways of ending,
 * sleeping, painting and mouse input. Each test hands its steps to the harness as inLoop; Run
 * returns once the loop has ended or Init has failed, and values kept by the harness or in the
 * test's locals are checked after that. Tests that need the loop to fall asleep first use a second
 * thread, which posts window messages that hooks turn into actions on the UI thread.
 */
#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <atomic>
#include <csignal>
#include <functional>
#include <thread>
#include <vector>

#include "app_harness.h"
#include "kit/app/message_box.h"
#include "kit/display/direct_draw.h"
#include "kit/display/layer.h"
#include "kit/qtwindow/qt_window.h"

namespace {

// Two separate values, because the quick click test has both hooks on one window and each must
// answer only its own message.
constexpr UINT kTestStop = WM_USER + 500;
constexpr UINT kTestClick = WM_USER + 501;

// Runs an action when the test's own message arrives.
class OnMessage : public CWinHook {
 public:
  OnMessage(UINT message, std::function<void()> action) : message_(message), action_(std::move(action)) {}
  LRESULT WndProc(HWND, UINT message, WPARAM, LPARAM) override {
    if (message == message_) action_();
    return 0;
  }

 private:
  UINT message_;
  std::function<void()> action_;
};

// Ends the loop when the test's stop message arrives.
class StopHook : public OnMessage {
 public:
  // Keeps a reference to the application, so the message must arrive while that application still
  // exists.
  explicit StopHook(CApp& app) : OnMessage(kTestStop, [&app] { app.EndFrameLoop(); }) {}
};

// A movie back end's layer: fills a rectangle on every present.
class FillLayer : public CLayer {
 public:
  // The tests construct a layer and hand it to nothing else: existing while a frame is presented
  // is enough for it to be drawn.
  FillLayer(RECT rect, std::uint32_t colour) : rect_(rect), colour_(colour) {}
  void OnDraw(CDIB32* target) override { target->FillRect(rect_, colour_); }
  // Changes only the stored rectangle; the picture follows at the next present.
  void MoveTo(RECT rect) { rect_ = rect; }

 private:
  RECT rect_;
  std::uint32_t colour_;
};

}  // namespace

TEST(AppLoop, StartUpShapesTheWindowRunsTheFirstStartAndPresentsTheFrame) {
  AppHarness harness;
  harness.SetCommandLine({"/my music/a.mp3", "/b.wav"});
  harness.inLoop = [](CApp& app, FakePlayer& player) {
    EXPECT_EQ(player.initCalls, 1);
    EXPECT_EQ(player.firstStartCalls, 1);
    EXPECT_EQ(player.commandLine, (std::vector<std::string>{"/my music/a.mp3", "/b.wav"}));
    QWidget* widget = static_cast<CQtWindow*>(app.GetMainWindow())->GetWidget();
    EXPECT_EQ(widget->size(), QSize(FakePlayer::kWidth, FakePlayer::kHeight));
    // This point lies inside the window's size but outside its mask, which shows that the window
    // was shaped and not left a plain rectangle.
    EXPECT_FALSE(widget->mask().contains(QPoint(50, 30)));
    EXPECT_NE(app.GetRegionHook(), nullptr);
    app.EndFrameLoop();
  };
  harness.Run();
  EXPECT_TRUE(harness.loopEnded);
}

TEST(AppLoop, FailedInitShowsTheErrorBoxAndRunsNoLoop) {
  message_box::Request seen;
  // Stands in for the real box and answers OK at once, so the test does not wait for a user.
  message_box::SetPresenter([&](const message_box::Request& request) {
    seen = request;
    return IDOK;
  });
  AppHarness harness;
  harness.configure = [](FakePlayer& player) { player.initResult = false; };
  bool looped = false;
  harness.inLoop = [&](CApp&, FakePlayer&) { looped = true; };
  harness.Run();
  // The presenter refers to the local seen, so it is removed before the test ends.
  message_box::SetPresenter({});
  EXPECT_EQ(seen.caption, "Error");
  EXPECT_EQ(seen.text, "プレイヤーの初期化に失敗しました。\n終了します。");
  EXPECT_NE(seen.type & MB_ICONERROR, 0u);
  EXPECT_EQ(harness.firstStartCalls, 0);
  EXPECT_FALSE(looped);
}

TEST(AppLoop, AltF4HeldTogetherEndsTheLoop) {
  AppHarness harness;
  // Nothing here calls EndFrameLoop: that Run returns at all shows that the keys ended the loop.
  // Alt goes down as a key of its own before F4, and is released only after it.
  harness.inLoop = [](CApp& app, FakePlayer&) {
    QWidget* widget = static_cast<CQtWindow*>(app.GetMainWindow())->GetWidget();
    QTest::keyPress(widget, Qt::Key_Alt);
    QTest::keyClick(widget, Qt::Key_F4, Qt::AltModifier);
    QTest::keyRelease(widget, Qt::Key_Alt);
  };
  harness.Run();
  EXPECT_TRUE(harness.loopEnded);
}

// Logout, shutdown, a closed terminal, Ctrl+C: the settings are kept and
// the loop ends as with Alt+F4; the program does not die where it stands.
TEST(AppLoop, EachEndSignalKeepsTheSettingsAndEndsTheLoop) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    AppHarness harness;
    // Raised from inside the loop, when the application is already running. With the default
    // action of these signals the whole test program would die here.
    harness.inLoop = [signal](CApp&, FakePlayer&) { raise(signal); };
    harness.Run();
    // Both checks matter: the loop must end in the ordinary way, and the settings must be saved
    // exactly once, not again on the way out.
    EXPECT_TRUE(harness.loopEnded);
    EXPECT_EQ(harness.saves, 1);
  }
}

TEST(AppLoop, CloseRequestEndsTheApplication) {
  AppHarness harness;
  bool validBefore = false;
  harness.inLoop = [&](CApp& app, FakePlayer&) {
    // Read inside the loop, as a check that the application counted as valid before the close
    // request.
    validBefore = harness.IsValid();
    static_cast<CQtWindow*>(app.GetMainWindow())->GetWidget()->close();
  };
  harness.Run();
  EXPECT_TRUE(validBefore);
  EXPECT_TRUE(harness.loopEnded);
}

TEST(AppLoop, MessagePostedFromAnotherThreadWakesTheSleepingLoop) {
  AppHarness harness;
  std::thread poster;
  std::unique_ptr<StopHook> hook;
  int updatesBeforePost = 0;
  harness.inLoop = [&](CApp& app, FakePlayer& player) {
    hook = std::make_unique<StopHook>(app);
    app.GetMainWindow()->AddHook(hook.get());
    CWindow* window = app.GetMainWindow();
    poster = std::thread([window, &player, &updatesBeforePost] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      updatesBeforePost = player.updates;
      // Posted ahead of the stop message, so the loop has a frame to draw before it is told to
      // end.
      window->PostMessage(WM_APP_UPDATE);
      window->PostMessage(kTestStop);
    });
  };
  harness.Run();
  // Joining first makes the thread's write to updatesBeforePost visible to the checks below, and a
  // thread still joinable when destroyed would end the program.
  poster.join();
  EXPECT_TRUE(harness.loopEnded);
  // 300 ms with nothing to do: the loop slept instead of drawing frames.
  EXPECT_LT(updatesBeforePost, 20);
  // At least one update came after the post, so the message did wake the loop.
  EXPECT_GT(harness.updates, updatesBeforePost);
}

TEST(AppLoop, PaintRedrawsOnlyWhileNothingPlaysAndTheWindowIsNotMinimized) {
  AppHarness harness;
  harness.inLoop = [](CApp& app, FakePlayer& player) {
    CWindow* window = app.GetMainWindow();
    int before = player.updates;
    // SendMessage returns after the message is handled, so the counter can be compared on the next
    // line.
    window->SendMessage(WM_PAINT);
    EXPECT_EQ(player.updates, before + 1);
    // Stands for playing media: WM_PAINT must then add no frame, while WM_APP_UPDATE still does.
    app.SetRedrawEachTurn(false);
    window->SendMessage(WM_PAINT);
    EXPECT_EQ(player.updates, before + 1);
    window->SendMessage(WM_APP_UPDATE);  // the media timer's way
    EXPECT_EQ(player.updates, before + 2);
    app.SetRedrawEachTurn(true);
    window->ShowWindow(SW_MINIMIZE);
    // Where the platform does not carry out the minimizing, this part is passed over instead of
    // failing.
    if (window->IsMinimized()) {
      before = player.updates;
      window->SendMessage(WM_PAINT);
      EXPECT_EQ(player.updates, before);
    }
    app.EndFrameLoop();
  };
  harness.Run();
}

TEST(AppLoop, NestedFrameCallsDoNothing) {
  AppHarness harness;
  // Starts at -1 so that a callback that never ran cannot pass for the expected 0.
  int nestedUpdates = -1;
  harness.inLoop = [&](CApp& app, FakePlayer& player) {
    bool nested = false;
    player.onUpdate = [&] {
      // Lets the measurement run once, and stops endless recursion should a nested call reach the
      // player after all.
      if (nested) return;
      nested = true;
      // Taken inside the outer update, so the difference counts only what the two nested calls
      // add.
      const int before = player.updates;
      app.UpdateFrame();
      app.PresentFrame();
      nestedUpdates = player.updates - before;
    };
    app.UpdateFrame();
    // The callback refers to nested, a local of this lambda, so it must go before the lambda
    // returns.
    player.onUpdate = nullptr;
    app.EndFrameLoop();
  };
  harness.Run();
  EXPECT_EQ(nestedUpdates, 0);
}

TEST(AppLoop, PresentShowsTheFrameWithMagentaLeftOut) {
  AppHarness harness;
  // Painted before Init, so the magenta rectangle is part of the frame from the start. It covers
  // the point (95, 15) but not (5, 50), the two points compared below.
  harness.configure = [](FakePlayer& player) { player.mainPlane.FillRect({90, 10, 100, 20}, 0xFF00FF); };
  harness.inLoop = [](CApp& app, FakePlayer&) {
    app.UpdateFrame();
    app.PresentFrame();
    CPlane* screen = app.GetDisplay()->GetScreenPlane();
    // The mask drops the alpha byte, so only the colour is compared. The same two points are then
    // read from the widget, to show that the window displays what the screen plane holds.
    EXPECT_EQ(screen->GetPixel(5, 50) & 0xFFFFFF, 0x336699u);
    EXPECT_EQ(screen->GetPixel(95, 15) & 0xFFFFFF, 0u);
    const QImage shown = static_cast<CQtWindow*>(app.GetMainWindow())->GetWidget()->grab().toImage();
    EXPECT_EQ(shown.pixel(5, 50) & 0xFFFFFF, 0x336699u);
    EXPECT_EQ(shown.pixel(95, 15) & 0xFFFFFF, 0u);
    app.EndFrameLoop();
  };
  harness.Run();
}

TEST(AppLoop, LayersDrawOnEveryPresentAndTheirKeyColourIsLeftOutToo) {
  AppHarness harness;
  harness.inLoop = [](CApp& app, FakePlayer&) {
    FillLayer picture({0, 0, 10, 10}, 0xFF11EE22);
    // Here the key colour comes from a layer over the player's picture. The expected result is 0,
    // not the picture's 0x336699, so the layer's magenta hides the picture and is then itself left
    // out.
    FillLayer movie({100, 40, 110, 50}, 0xFFFF00FF);
    app.UpdateFrame();
    app.PresentFrame();
    CPlane* screen = app.GetDisplay()->GetScreenPlane();
    EXPECT_EQ(screen->GetPixel(5, 5) & 0xFFFFFF, 0x11EE22u);
    EXPECT_EQ(screen->GetPixel(105, 45) & 0xFFFFFF, 0u);
    EXPECT_EQ(screen->GetPixel(20, 50) & 0xFFFFFF, 0x336699u);
    app.EndFrameLoop();
  };
  harness.Run();
}

// Collects what the window repaints.
class PaintRecorder : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted.push_back(static_cast<QPaintEvent*>(event)->region());
    // False lets the event go on to the widget, so recording does not change the painting.
    return false;
  }
  std::vector<QRegion> painted;
};

TEST(AppLoop, AFrameRepaintsOnlyWhatChangedAndAnUnchangedOneNothing) {
  AppHarness harness;
  harness.inLoop = [](CApp& app, FakePlayer&) {
    QWidget* widget = static_cast<CQtWindow*>(app.GetMainWindow())->GetWidget();
    // Showing the window causes paints of its own; they must be over before the recorder is
    // installed.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(widget));
    FillLayer marker({10, 5, 14, 9}, 0xFF11EE22);
    // This first frame puts the marker on the screen and is not recorded. The next one is
    // identical, so it must cause no paint event.
    app.UpdateFrame();
    app.PresentFrame();
    PaintRecorder recorder;
    widget->installEventFilter(&recorder);
    app.UpdateFrame();
    app.PresentFrame();
    EXPECT_TRUE(recorder.painted.empty());

    marker.MoveTo({100, 40, 104, 44});
    app.UpdateFrame();
    app.PresentFrame();
    widget->removeEventFilter(&recorder);
    EXPECT_EQ(recorder.painted.size(), 1u);
    // A failed EXPECT does not stop the test, so an empty list is handled here instead of being
    // indexed.
    const QRegion region = recorder.painted.empty() ? QRegion() : recorder.painted[0];
    // The right and bottom edges are exclusive: {10, 5, 14, 9} is the 4 by 4 square at (10, 5).
    EXPECT_TRUE(region.contains(QRect(10, 5, 4, 4)));     // where the marker was
    EXPECT_TRUE(region.contains(QRect(100, 40, 4, 4)));   // and where it is
    EXPECT_FALSE(region.contains(QPoint(60, 10)));        // nothing in between
    CPlane* screen = app.GetDisplay()->GetScreenPlane();
    // The marker's old place must show the player's picture again, not a leftover of the layer.
    EXPECT_EQ(screen->GetPixel(11, 6) & 0xFFFFFF, 0x336699u);
    EXPECT_EQ(screen->GetPixel(101, 41) & 0xFFFFFF, 0x11EE22u);
    app.EndFrameLoop();
  };
  harness.Run();
}

// A player whose picture changes on every frame must still let the loop
// sleep: presenting a frame is no reason for another turn.
TEST(AppLoop, AFrameThatAlwaysChangesDoesNotKeepTheLoopTurning) {
  AppHarness harness;
  std::thread poster;
  std::unique_ptr<StopHook> hook;
  int updatesAtStop = 0;
  harness.inLoop = [&](CApp& app, FakePlayer& player) {
    std::uint32_t colour = 0xFF000000;
    // The colour is captured by value and counted up inside the callback, which goes on running
    // after inLoop has returned. Each frame therefore differs from the last in one pixel.
    player.onUpdate = [&player, colour]() mutable { player.mainPlane.SetPixel(1, 1, ++colour); };
    hook = std::make_unique<StopHook>(app);
    app.GetMainWindow()->AddHook(hook.get());
    CWindow* window = app.GetMainWindow();
    poster = std::thread([window, &player, &updatesAtStop] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      updatesAtStop = player.updates;
      window->PostMessage(kTestStop);
    });
  };
  harness.Run();
  poster.join();
  // If presenting a changed frame asked for another turn, 300 ms would bring far more updates than
  // this.
  EXPECT_LT(updatesAtStop, 20);
}

// A quick click's release is held back for the poll after its press; the
// loop takes that turn at once instead of sleeping until the next event.
TEST(AppLoop, AQuickClickOnItsOwnReachesTheFramesAsPressAndRelease) {
  AppHarness harness;
  std::thread poster;
  std::unique_ptr<StopHook> stop;
  std::unique_ptr<OnMessage> click;
  // Atomic because the posting thread reads releases while the loop may be adding to it.
  std::atomic<int> presses{0}, releases{0};
  int releasesBeforeStop = -1;
  harness.inLoop = [&](CApp& app, FakePlayer& player) {
    stop = std::make_unique<StopHook>(app);
    app.GetMainWindow()->AddHook(stop.get());
    QWidget* widget = static_cast<CQtWindow*>(app.GetMainWindow())->GetWidget();
    // The thread only posts a message; the hook makes the click on the UI thread, where widgets
    // have to be used.
    click = std::make_unique<OnMessage>(
        kTestClick, [widget] { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(10, 10)); });
    app.GetMainWindow()->AddHook(click.get());
    app.GetMouse().SetGuardTime(0);
    player.onUpdate = [&] {
      // Adds 1 for each frame that sees the press, so a press reported in two frames would give 2
      // and fail.
      presses += app.GetMouse().IsPushLButton();
      releases += app.GetMouse().IsReleaseLButton();
    };
    // The click comes alone, in a turn of its own once the loop sleeps.
    CWindow* window = app.GetMainWindow();
    poster = std::thread([window, &releases, &releasesBeforeStop] {
      // Gives the loop time to fall asleep, so the click has to wake it without help from other
      // events.
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      window->PostMessage(kTestClick);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      // Read before the stop message is posted. That message wakes the loop too, and a release
      // delivered only by that turn would hide the fault this test looks for.
      releasesBeforeStop = releases;
      window->PostMessage(kTestStop);
    });
  };
  harness.Run();
  poster.join();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releasesBeforeStop, 1);
}

// While media plays the loop turns on every event but draws only when the
// media timer asks: a press that came between two of its frames, with
// other events waking the loop meanwhile, still reaches the next frame,
// and so does the release after it.
TEST(AppLoop, APressBetweenTwoTimerFramesReachesTheNextFrame) {
  AppHarness harness;
  std::vector<bool> pressSeen, releaseSeen;
  QObject scope;
  harness.inLoop = [&](CApp& app, FakePlayer& player) {
    QWidget* widget = static_cast<CQtWindow*>(app.GetMainWindow())->GetWidget();
    app.GetMouse().SetGuardTime(0);
    app.SetRedrawEachTurn(false);  // as while media plays
    // Adds one entry per frame drawn, so the vectors record the number of frames as well as what
    // each one saw.
    player.onUpdate = [&] {
      pressSeen.push_back(app.GetMouse().IsPushLButton());
      releaseSeen.push_back(app.GetMouse().IsReleaseLButton());
    };
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    // Each timer wakes the loop for a turn of its own, as video frames and
    // pointer moves do.
    for (int turn = 1; turn <= 4; ++turn) QTimer::singleShot(5 * turn, &scope, [] {});
    QTimer::singleShot(40, &scope, [&app, widget] {
      app.UpdateFrame();  // the media timer's frame
      // Comes after the first frame was drawn, so only the second can report the release.
      QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
      for (int turn = 1; turn <= 4; ++turn) QTimer::singleShot(5 * turn, widget, [] {});
      QTimer::singleShot(40, widget, [&app] {
        app.UpdateFrame();
        app.EndFrameLoop();
      });
    });
  };
  harness.Run();
  // Two entries mean exactly two frames. The press shows in the first and is not repeated, and the
  // release shows in the second alone.
  EXPECT_EQ(pressSeen, (std::vector<bool>{true, false}));
  EXPECT_EQ(releaseSeen, (std::vector<bool>{false, true}));
}
