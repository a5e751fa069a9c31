#include "kit/qtwindow/qt_virtual_keys.h"

#include <QKeyEvent>

namespace qt_virtual_keys {

namespace {

// Play and Pause each toggle: keyboards send either for their one key.
int MediaKeyOf(int key) {
  switch (key) {
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaTogglePlayPause: return VK_MEDIA_PLAY_PAUSE;
    case Qt::Key_MediaPause:
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_MediaStop: return VK_MEDIA_STOP;
    case Qt::Key_MediaNext: return VK_MEDIA_NEXT_TRACK;
    case Qt::Key_MediaPrevious: return VK_MEDIA_PREV_TRACK;
    case Qt::Key_VolumeMute: return VK_VOLUME_MUTE;
    case Qt::Key_VolumeUp: return VK_VOLUME_UP;
    case Qt::Key_VolumeDown: return VK_VOLUME_DOWN;
    default: return 0;
  }
}

}  // namespace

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
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Menu: return VK_APPS;
    case Qt::Key_F10: return VK_F10;
    default: return MediaKeyOf(key);
  }
}

LPARAM ModifiersOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  LPARAM modifiers = 0;
  if (event.isAutoRepeat()) modifiers |= kKeyRepeat;
  // A media key acts whatever is held: keyboards put Pause on the second
  // level of their one play key, where it comes with Shift.
  if (MediaKeyOf(event.key()) != 0) return modifiers;
  if (held & Qt::ShiftModifier || event.key() == Qt::Key_Backtab) modifiers |= kKeyShift;
  if (held & Qt::ControlModifier) modifiers |= kKeyControl;
  if (held & Qt::AltModifier) modifiers |= kKeyAlt;
  return modifiers;
}

}  // namespace qt_virtual_keys
