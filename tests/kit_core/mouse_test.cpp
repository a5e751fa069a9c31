#include "kit/input/mouse.h"

#include <gtest/gtest.h>

namespace {
int ButtonsAfterPoll(CMouseEx& mouse) {
  mouse.Poll();
  int x, y, buttons;
  mouse.GetInfo(x, y, buttons);
  return buttons;
}
}  // namespace

TEST(Mouse, AClickBetweenTwoPollsIsSeenAsPressThenRelease) {
  CMouseEx mouse;
  mouse.SetGuardTime(0);
  mouse.OnMove(5, 6);
  mouse.OnButton(CMouseEx::kLeft, true);
  mouse.OnButton(CMouseEx::kLeft, false);
  EXPECT_EQ(ButtonsAfterPoll(mouse), CMouseEx::kLeft);
  EXPECT_TRUE(mouse.IsPushLButton());
  EXPECT_EQ(ButtonsAfterPoll(mouse), 0);
  EXPECT_TRUE(mouse.IsReleaseLButton());
}

TEST(Mouse, GuardTimeCoversTheNextTwoPollsAndHidesEdges) {
  CMouseEx mouse;
  mouse.SetGuardTime(0);
  mouse.Poll();
  mouse.SetGuardTime(2);
  EXPECT_TRUE(mouse.IsGuardTime());  // the rest of the frame that set it
  mouse.OnButton(CMouseEx::kLeft, true);
  mouse.Poll();
  EXPECT_TRUE(mouse.IsGuardTime());
  EXPECT_FALSE(mouse.IsPushLButton());
  mouse.Poll();
  EXPECT_TRUE(mouse.IsGuardTime());
  mouse.Poll();
  EXPECT_FALSE(mouse.IsGuardTime());
}

TEST(Mouse, ResetButtonClearsTheEdgesButNotTheButtons) {
  CMouseEx mouse;
  mouse.SetGuardTime(0);
  mouse.OnButton(CMouseEx::kRight, true);
  mouse.Poll();
  mouse.ResetButton();
  EXPECT_FALSE(mouse.IsPushRButton());
  int x, y, buttons;
  mouse.GetInfo(x, y, buttons);
  EXPECT_EQ(buttons, CMouseEx::kRight);
}
