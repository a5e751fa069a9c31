#include "kit/input/mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// A button held at one poll, then released and pressed again before the
// next (a quick second click): the next poll sees it up, the one after
// down, so the controls get both the release and the new press.
struct BetweenPolls {
  const char* name;
  std::vector<bool> events;  // after the button was held at a poll: down (true) or up
  std::vector<int> polls;    // the buttons the following polls show
};

class MouseBetweenPolls : public testing::TestWithParam<BetweenPolls> {};

TEST_P(MouseBetweenPolls, NoEdgeIsLost) {
  CMouseEx mouse;
  mouse.SetGuardTime(0);
  mouse.OnButton(CMouseEx::kLeft, true);
  ASSERT_EQ(ButtonsAfterPoll(mouse), CMouseEx::kLeft);
  for (bool down : GetParam().events) mouse.OnButton(CMouseEx::kLeft, down);
  std::vector<int> seen;
  for (std::size_t i = 0; i < GetParam().polls.size(); ++i) seen.push_back(ButtonsAfterPoll(mouse));
  EXPECT_EQ(seen, GetParam().polls);
}

INSTANTIATE_TEST_SUITE_P(Mouse, MouseBetweenPolls,
                         testing::Values(BetweenPolls{"ReleasedAndPressedAgain", {false, true}, {0, 2, 2}},
                                         BetweenPolls{"ReleasedPressedReleased", {false, true, false}, {0, 2, 0}},
                                         BetweenPolls{"Released", {false}, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });
