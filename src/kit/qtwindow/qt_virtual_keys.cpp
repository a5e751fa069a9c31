#include "kit/qtwindow/qt_virtual_keys.h"

#include <QKeyEvent>

namespace qt_virtual_keys {

int VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;  // ASCII
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    default: return 0;
  }
}

LPARAM ModifiersOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  LPARAM modifiers = 0;
  if (held & Qt::ShiftModifier || event.key() == Qt::Key_Backtab) modifiers |= kKeyShift;
  if (held & Qt::ControlModifier) modifiers |= kKeyControl;
  if (held & Qt::AltModifier) modifiers |= kKeyAlt;
  if (event.isAutoRepeat()) modifiers |= kKeyRepeat;
  return modifiers;
}

}  // namespace qt_virtual_keys
