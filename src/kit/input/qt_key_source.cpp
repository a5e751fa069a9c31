#include "kit/input/qt_key_source.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>

#include "kit/input/direct_input.h"

namespace {

// X11 key codes are evdev codes plus 8; below 89 evdev codes are the PC
// scan codes, above they need the extended (0xE0-prefixed) numbering.
int FromEvdev(int evdev) {
  if (evdev > 0 && evdev < 89) return evdev;
  switch (evdev) {
    case 96: return 156;   // keypad Enter
    case 97: return 157;   // right Ctrl
    case 98: return 181;   // keypad /
    case 100: return 184;  // right Alt
    case 102: return 199;  // Home
    case 103: return 200;  // Up
    case 104: return 201;  // Page Up
    case 105: return 203;  // Left
    case 106: return 205;  // Right
    case 107: return 207;  // End
    case 108: return 208;  // Down
    case 109: return 209;  // Page Down
    case 110: return 210;  // Insert
    case 111: return 211;  // Delete
    case 125: return 219;  // left logo key
    case 126: return 220;  // right logo key
    default: return -1;
  }
}

// Platforms without native codes (offscreen, tests): the keys we bind.
int FromQtKey(int key) {
  if (key >= Qt::Key_F1 && key <= Qt::Key_F10) return 59 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_F11: return 87;
    case Qt::Key_F12: return 88;
    case Qt::Key_Alt: return 56;
    case Qt::Key_AltGr: return 184;
    case Qt::Key_Escape: return 1;
    case Qt::Key_Tab: return 15;
    case Qt::Key_Return: return 28;
    case Qt::Key_Control: return 29;
    case Qt::Key_Shift: return 42;
    case Qt::Key_Space: return 57;
    case Qt::Key_Up: return 200;
    case Qt::Key_Left: return 203;
    case Qt::Key_Right: return 205;
    case Qt::Key_Down: return 208;
    default: return -1;
  }
}

class KeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) {
      const auto& key = static_cast<const QKeyEvent&>(*event);
      const int code = key.isAutoRepeat() ? -1 : qt_key_source::ScanCodeOf(key);
      if (code >= 0) CDirectInput::BroadcastKey(code, type != QEvent::KeyRelease);
    } else if (type == QEvent::ApplicationStateChange &&
               static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive) {
      CDirectInput::BroadcastReleaseAll();
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

namespace qt_key_source {

int ScanCodeOf(const QKeyEvent& event) {
  const int native = static_cast<int>(event.nativeScanCode());
  if (native >= 8) {
    const int code = FromEvdev(native - 8);
    if (code >= 0) return code;
  }
  return FromQtKey(event.key());
}

void Install() {
  static KeyFilter* filter = nullptr;
  if (filter || !QCoreApplication::instance()) return;
  filter = new KeyFilter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace qt_key_source
