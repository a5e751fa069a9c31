#include <gtest/gtest.h>

#include <QKeyEvent>

#include "app/pkey.h"
#include "kit/input/qt_key_source.h"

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
  key.Keyboard().OnKey(62, false);
  key.Keyboard().OnKey(56, false);
  key.Input();
  EXPECT_TRUE(AltF4(key));
  key.Input();
  EXPECT_FALSE(AltF4(key));
}

TEST(PKey, KeysAreForgottenWhenTheApplicationLosesTheKeyboard) {
  CPKey key;
  CDirectInput::BroadcastKey(56, true);
  CDirectInput::BroadcastReleaseAll();
  CDirectInput::BroadcastKey(62, true);
  key.Input();
  EXPECT_FALSE(AltF4(key));
}

TEST(QtKeySource, X11KeyCodesAndQtKeysMapToScanCodes) {
  struct Case {
    int qtKey;
    quint32 native;
    int code;
  } cases[] = {
      {Qt::Key_Alt, 64, 56},      // left Alt on X11
      {Qt::Key_Alt, 108, 184},    // right Alt on X11
      {Qt::Key_AltGr, 108, 184},  // right Alt as AltGr
      {Qt::Key_F4, 70, 62},
      {Qt::Key_Up, 111, 200},
      {Qt::Key_F4, 0, 62},        // no native code (offscreen)
      {Qt::Key_Alt, 0, 56},
      {Qt::Key_A, 0, -1},
  };
  for (const Case& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.qtKey, Qt::NoModifier, c.native, 0, 0);
    EXPECT_EQ(qt_key_source::ScanCodeOf(event), c.code) << c.qtKey << " " << c.native;
  }
}
