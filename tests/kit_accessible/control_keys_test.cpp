// The keys that reach a window's own controls: Tab order, presses, slider
// steps, and the keys left to the window when nothing has the focus.
#include "kit/accessible/control_keys.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kit/accessible/accessible_controls.h"
#include "kit/window/keys.h"

namespace {

// One class plays every role: it counts presses and holds a value that starts at 30, with a
// maximum of 60 and a step of 5.
class FakeControl : public IAccessibleControl {
 public:
  FakeControl(ControlRole role, bool enabled) : role_(role), enabled_(enabled) {}
  ControlRole GetRole() const override { return role_; }
  std::string GetName() const override { return "control"; }
  RECT GetRect() const override { return {}; }
  bool IsEnabled() const override { return enabled_; }
  void Press() override { ++presses; }
  double GetValue() const override { return value; }
  double GetMaximum() const override { return 60; }
  double GetStep() const override { return 5; }
  // Only the upper end is held here. A value below zero would be stored as it is, so the slider
  // test also shows that HandleControlKey stops at 0 itself.
  void SetValue(double v) override { value = v > 60 ? 60 : v; }

  int presses = 0;
  double value = 30;

 private:
  ControlRole role_;
  bool enabled_;
};

// 0 button, 1 label, 2 disabled button, 3 slider, 4 graphic, 5 toggle.
class FakeControls : public IAccessibleControls {
 public:
  FakeControls() {
    Add(ControlRole::kButton, true);
    Add(ControlRole::kLabel, true);
    Add(ControlRole::kButton, 0);
    Add(ControlRole::kSlider, true);
    Add(ControlRole::kGraphic, true);
    Add(ControlRole::kToggleButton, true);
  }
  int GetCount() const override { return static_cast<int>(controls_.size()); }
  IAccessibleControl* GetControl(int i) const override {
    return i >= 0 && i < GetCount() ? controls_[i].get() : nullptr;
  }
  int GetFocus() const override { return focus; }
  // Takes any index unchecked, with -1 for no focus, so the tests see exactly what
  // HandleControlKey chose.
  void SetFocus(int index) override { focus = index; }
  FakeControl& At(int i) { return *controls_[i]; }

  int focus = -1;

 private:
  void Add(ControlRole role, bool enabled) { controls_.push_back(std::make_unique<FakeControl>(role, enabled)); }
  std::vector<std::unique_ptr<FakeControl>> controls_;
};

// The label (1), the disabled button (2) and the graphic (4) are passed over. With no focus, Tab
// starts at the first usable control and Shift+Tab at the last; the fourth press shows the wrap in
// each direction.
TEST(ControlKeysTest, TabVisitsEnabledButtonsAndSlidersRoundTheEnd) {
  FakeControls controls;
  std::vector<int> forward, backward;
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(HandleControlKey(controls, VK_TAB, 0));
    forward.push_back(controls.focus);
  }
  EXPECT_EQ(forward, (std::vector<int>{0, 3, 5, 0}));
  controls.focus = -1;
  for (int i = 0; i < 4; ++i) {
    HandleControlKey(controls, VK_TAB, kKeyShift);
    backward.push_back(controls.focus);
  }
  EXPECT_EQ(backward, (std::vector<int>{5, 3, 0, 5}));
}

TEST(ControlKeysTest, WithoutFocusOnlyTabIsTaken) {
  FakeControls controls;
  // int{'M'} keeps all elements of the list one type, without which the loop's list could not be
  // deduced.
  for (int key : {VK_SPACE, VK_RETURN, VK_LEFT, VK_RIGHT, VK_ESCAPE, VK_HOME, int{'M'}})
    EXPECT_FALSE(HandleControlKey(controls, key, 0)) << key;
  EXPECT_EQ(controls.At(0).presses, 0);
}

TEST(ControlKeysTest, SpaceAndEnterPressTheFocusedButtonOnlyWhenEnabled) {
  FakeControls controls;
  controls.focus = 0;
  EXPECT_TRUE(HandleControlKey(controls, VK_SPACE, 0));
  EXPECT_TRUE(HandleControlKey(controls, VK_RETURN, 0));
  EXPECT_EQ(controls.At(0).presses, 2);
  EXPECT_FALSE(HandleControlKey(controls, VK_LEFT, 0)) << "arrows are the window's on a button";
  // True means the key was taken, not that something happened: a repeated Space is swallowed
  // without a second press, so it does not fall through to the window.
  EXPECT_TRUE(HandleControlKey(controls, VK_SPACE, kKeyRepeat)) << "a held Space";
  EXPECT_EQ(controls.At(0).presses, 2) << "presses once";
  // With Control or Alt held the key is refused, which leaves such combinations to the window.
  EXPECT_FALSE(HandleControlKey(controls, VK_SPACE, kKeyControl));
  EXPECT_FALSE(HandleControlKey(controls, VK_TAB, kKeyAlt));
  // A disabled button that still has the focus swallows Space too, but is not pressed.
  controls.focus = 2;  // became disabled while focused
  EXPECT_TRUE(HandleControlKey(controls, VK_SPACE, 0));
  EXPECT_EQ(controls.At(2).presses, 0);
  EXPECT_TRUE(HandleControlKey(controls, VK_ESCAPE, 0));
  EXPECT_EQ(controls.focus, -1);
}

TEST(ControlKeysTest, KeysMoveTheFocusedSliderWithinItsRange) {
  struct Step {
    int key;
    double expected;
  };
  // Each expected value builds on the one before, so the order matters. Arrows move by 5. Page
  // keys move by 50: Page Down from 30 stops at 0, and Page Up then goes to 50 and stops at 60.
  // Home and End go to the two ends.
  const Step steps[] = {{VK_RIGHT, 35}, {VK_UP, 40}, {VK_LEFT, 35}, {VK_DOWN, 30}, {VK_NEXT, 0},
                        {VK_LEFT, 0},   {VK_PRIOR, 50}, {VK_PRIOR, 60}, {VK_HOME, 0}, {VK_END, 60}};
  FakeControls controls;
  controls.focus = 3;
  for (const Step& step : steps) {
    // Right is sent as a repeat because a held arrow must keep moving the slider, unlike a held
    // Space on a button.
    EXPECT_TRUE(HandleControlKey(controls, step.key, step.key == VK_RIGHT ? kKeyRepeat : 0)) << step.key;
    EXPECT_EQ(controls.At(3).value, step.expected) << step.key;
  }
  EXPECT_FALSE(HandleControlKey(controls, VK_SPACE, 0)) << "Space stays the window's on a slider";
}

}  // namespace
