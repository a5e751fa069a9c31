// Qt's key events as the kit's WM_KEYDOWN parameters (kit/window/keys.h):
// the virtual-key number of the keys the program may bind (letters,
// digits, the arrows, Page Up and Down, Home, End, Space, Tab, Enter, Esc,
// Pause and the media and volume keys) and the modifiers held (none for
// the media and volume keys, which act whatever is held).
#pragma once

#include "kit/window/keys.h"

class QKeyEvent;

namespace qt_virtual_keys {

// 0 for a key without a number here.
int VirtualKeyOf(const QKeyEvent& event);
LPARAM ModifiersOf(const QKeyEvent& event);

}  // namespace qt_virtual_keys
