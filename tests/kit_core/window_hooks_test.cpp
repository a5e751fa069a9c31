/*
 * Checks how a window passes messages to its hooks, without a real platform window behind it.
 * Recording hooks append their name and the message number to one shared string, so a single
 * comparison shows who was called, with what and in which order. Sent messages reach the hooks at
 * once, posted ones only when the test plays the pump.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kit/window/commands.h"
#include "kit/window/window.h"

namespace {

class HeadlessWindow : public CWindow {
 public:
  void ShowWindow(int) override {}
  bool IsMinimized() const override { return false; }
  bool IsVisible() const override { return true; }
  bool IsForeground() const override { return true; }
  RECT GetScreenRect() const override { return {}; }
  POINT GetCursorScreenPos() const override { return {}; }
  POINT GetScreenSize() const override { return {640, 480}; }
  int cursorCalls = 0;

 protected:
  void ApplyCursor(bool) override { ++cursorCalls; }
};

class RecordingHook : public CWinHook {
 public:
  RecordingHook(std::string name, std::string& log, LRESULT result) : name_(std::move(name)), log_(log), result_(result) {}
  std::function<void()> onMessage;
  // The entry is logged before onMessage runs, so a callback that changes the hook list cannot
  // hide this call.
  LRESULT WndProc(HWND, UINT message, WPARAM, LPARAM) override {
    log_ += name_ + std::to_string(message) + " ";
    if (onMessage) onMessage();
    return result_;
  }

 private:
  std::string name_;
  std::string& log_;
  LRESULT result_;
};

}  // namespace

TEST(WindowHooks, CalledInInsertionOrderUntilOneAnswersNonZero) {
  HeadlessWindow window;
  std::string log;
  RecordingHook first("a", log, 0), second("b", log, 7), third("c", log, 0);
  window.AddHook(&first);
  window.AddHook(&second);
  window.AddHook(&third);
  EXPECT_EQ(window.SendMessage(WM_COMMAND, command::kPlay, 0), 7);
  // The second hook's 7 ends the round and becomes SendMessage's result, so the third is never
  // asked.
  EXPECT_EQ(log, "a273 b273 ");
}

TEST(WindowHooks, HookRemovedDuringDispatchIsNotCalled) {
  HeadlessWindow window;
  std::string log;
  RecordingHook first("a", log, 0), second("b", log, 0);
  // The first hook removes the second while the window is still going through its hooks.
  first.onMessage = [&] { window.RemoveHook(&second); };
  window.AddHook(&first);
  window.AddHook(&second);
  window.SendMessage(WM_USER);
  EXPECT_EQ(log, "a1024 ");
}

TEST(WindowHooks, PostedMessagesArriveInOrderWhenThePumpDeliversThem) {
  HeadlessWindow window;
  std::string log;
  RecordingHook hook("h", log, 0);
  window.AddHook(&hook);
  window.PostMessage(WM_COMMAND, command::kOpen);
  window.PostMessage(WM_APP_PRESENT);
  EXPECT_EQ(log, "");
  EXPECT_EQ(window.DeliverPostedMessages(), 2);
  EXPECT_EQ(log, "h273 h1124 ");
}

TEST(WindowHooks, CursorSwitchCallsThePlatformOnlyOnAChange) {
  HeadlessWindow window;
  window.ShowCursorState(true);
  window.ShowCursorState(false);
  window.ShowCursorState(false);
  window.ShowCursorState(true);
  // The cursor starts out shown, so the first call changes nothing; only the first false and the
  // last true count.
  EXPECT_EQ(window.cursorCalls, 2);
}
