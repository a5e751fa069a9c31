// The button's event order, frame by frame, against a polled mouse.
#include "kit/gui/gui_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Adds one word per call, so a single string shows which events came and in what order.
class RecordingListener : public CGUIButtonEventListener {
 public:
  void OnLeftClick() override { events += "click "; }
  void OnLeftDown() override { events += "down "; }
  void OnLeftUp() override { events += "up "; }
  void OnRightClick() override { events += "rclick "; }
  // Coordinates are relative to the button: with the button at 100, 50 the pointer at 105, 55
  // arrives here as 5, 5 and hits.
  bool HitTest(int x, int y) override { return x >= 0 && y >= 0 && x < 10 && y < 10; }
  std::string events;
};

struct Frame {
  int x, y;
  bool left;
};

struct ButtonCase {
  const char* name;
  std::vector<Frame> frames;
  std::string events;
  bool pushedAtEnd;
};

class ButtonEvents : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonEvents, FollowTheFrameOrder) {
  CMouseEx mouse;
  mouse.SetGuardTime(0);
  CGUIButton button;
  auto listener = std::make_shared<RecordingListener>();
  button.SetEvent(listener);
  // The mouse is a local declared before the button, so it is destroyed after it.
  button.SetMouse(NotOwned(&mouse));
  button.SetXY(100, 50);
  bool held = false;
  for (const Frame& frame : GetParam().frames) {
    mouse.OnMove(frame.x, frame.y);
    // A frame holds the state of the button, while OnButton reports a change, so it is called just
    // when the state differs from the frame before. Input goes in first, then Poll, then Draw.
    if (frame.left != held) mouse.OnButton(CMouseEx::kLeft, frame.left);
    held = frame.left;
    mouse.Poll();
    button.Draw(nullptr);
  }
  EXPECT_EQ(listener->events, GetParam().events);
  EXPECT_EQ(button.IsPushed(), GetParam().pushedAtEnd);
}

constexpr int kInX = 105, kInY = 55, kOutX = 10, kOutY = 10;

// A click needs the pointer over the button in a frame before the press, and the release over it
// too. Arriving and pressing in the same frame gives "down" without pushing, so its release gives
// no click. Leaving with the button held does not cancel the push, but a release outside does, and
// the listener hears no "up" for it.
INSTANTIATE_TEST_SUITE_P(
    Button, ButtonEvents,
    ::testing::Values(
        ButtonCase{"ClickInside", {{kInX, kInY, false}, {kInX, kInY, true}, {kInX, kInY, false}}, "down up click ",
                   false},
        ButtonCase{"HeldInsideStaysPushed", {{kInX, kInY, false}, {kInX, kInY, true}}, "down ", true},
        ButtonCase{"PressOutsideReleaseInside",
                   {{kOutX, kOutY, false}, {kOutX, kOutY, true}, {kInX, kInY, true}, {kInX, kInY, false}}, "up ",
                   false},
        ButtonCase{"FirstFramePressDoesNotPush", {{kOutX, kOutY, false}, {kInX, kInY, true}, {kInX, kInY, false}},
                   "down up ", false},
        ButtonCase{"ReleaseOutsideClearsPushed",
                   {{kInX, kInY, false}, {kInX, kInY, true}, {kOutX, kOutY, true}, {kOutX, kOutY, false}}, "down ",
                   false},
        ButtonCase{"BackInsideAfterLeavingStillClicks",
                   {{kInX, kInY, false}, {kInX, kInY, true}, {kOutX, kOutY, true}, {kInX, kInY, false}},
                   "down up click ", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Button, GuardTimeHidesEdgesButTheButtonStillConsumesThem) {
  CMouseEx mouse;
  CGUIButton button;
  auto listener = std::make_shared<RecordingListener>();
  button.SetEvent(listener);
  button.SetMouse(NotOwned(&mouse));
  mouse.SetGuardTime(0);
  mouse.OnMove(5, 5);
  mouse.Poll();
  button.Draw(nullptr);
  // Raised only after a frame with the pointer over the button, since without that frame the press
  // would not push it.
  mouse.SetGuardTime(3);
  mouse.OnButton(CMouseEx::kLeft, true);
  mouse.Poll();
  button.Draw(nullptr);
  EXPECT_EQ(listener->events, "");
  EXPECT_TRUE(button.IsPushed());  // pressing needs no free mouse, only clicking does
}

// Draw takes the press out of the mouse, so whatever asks the same mouse later in the frame no
// longer sees it. This holds even on the first frame, where the press does not push the button.
TEST(Button, APressOverTheButtonIsConsumed) {
  CMouseEx mouse;
  mouse.SetGuardTime(0);
  CGUIButton button;
  button.SetEvent(std::make_shared<RecordingListener>());
  button.SetMouse(NotOwned(&mouse));
  mouse.OnMove(3, 3);
  mouse.OnButton(CMouseEx::kLeft, true);
  mouse.Poll();
  ASSERT_TRUE(mouse.IsPushLButton());
  button.Draw(nullptr);
  EXPECT_FALSE(mouse.IsPushLButton());
}

// A listener is set but no mouse, and Draw reports this by its result.
TEST(Button, WithoutAMouseDrawFails) {
  CGUIButton button;
  button.SetEvent(std::make_shared<RecordingListener>());
  EXPECT_EQ(button.Draw(nullptr), -1);
}

}  // namespace
