// The keyboards' platform part: an application-wide Qt event filter that
// turns key presses and releases into scan codes for every live
// CDirectInput. Keys taken by a shortcut arrive as ShortcutOverride, not
// KeyPress, so both count as a press. Held keys are released when the
// application is deactivated (their releases would go elsewhere).
#pragma once

class QKeyEvent;

namespace qt_key_source {

// Installs the filter on the running QApplication; once is enough.
void Install();
// The scan code of a Qt key event; -1 when it has none we know.
int ScanCodeOf(const QKeyEvent& event);

}  // namespace qt_key_source
