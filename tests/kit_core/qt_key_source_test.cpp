// Key events from Qt as the kit's scan codes: X11 key codes first, the Qt
// key where there is no native code.
#include "kit/input/qt_key_source.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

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
