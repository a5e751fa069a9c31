/*
 * Checks how CPKey turns key events into key states. Events go in by key code, Input takes one
 * poll, and IsVKeyPress answers for that poll.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/pkey.h"

namespace {

struct KeyCase {
  const char* name;
  std::vector<int> held;
  bool altF4;
};

bool AltF4(CPKey& key) { return key.IsVKeyPress(CPKey::kAlt) && key.IsVKeyPress(CPKey::kF4); }

}  // namespace

TEST(PKey, AltF4NeedsEitherAltTogetherWithF4) {
  const KeyCase cases[] = {
      {"left Alt + F4", {56, 62}, true},
      {"right Alt + F4", {184, 62}, true},
      {"F4 alone", {62}, false},
      {"Alt alone", {56}, false},
      {"both Alts", {56, 184}, false},
      {"Ctrl + F4", {29, 62}, false},
  };
  for (const KeyCase& c : cases) {
    CPKey key;
    for (int code : c.held) key.Keyboard().OnKey(code, true);
    key.Input();
    EXPECT_EQ(AltF4(key), c.altF4) << c.name;
  }
}

TEST(PKey, AQuickTapBetweenPollsIsSeenOnceThenReleased) {
  CPKey key;
  key.Keyboard().OnKey(56, true);
  key.Keyboard().OnKey(62, true);
  // Both keys are up again before Input runs, yet the first poll must still report them.
  key.Keyboard().OnKey(62, false);
  key.Keyboard().OnKey(56, false);
  key.Input();
  EXPECT_TRUE(AltF4(key));
  key.Input();
  EXPECT_FALSE(AltF4(key));
}

TEST(PKey, KeysAreForgottenWhenTheApplicationLosesTheKeyboard) {
  CPKey key;
  // The broadcasts are static calls that must reach the key object built above. If Alt survived
  // the release, the later F4 would read as Alt+F4.
  CDirectInput::BroadcastKey(56, true);
  CDirectInput::BroadcastReleaseAll();
  CDirectInput::BroadcastKey(62, true);
  key.Input();
  EXPECT_FALSE(AltF4(key));
}
