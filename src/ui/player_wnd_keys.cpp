// CPlayerWnd's keys, all in one place. In window mode the skin's controls
// take theirs first: Tab and Shift+Tab move the keyboard focus, and while
// a control has it, Space and Enter press it and the arrows move it.
#include "kit/accessible/control_keys.h"
#include "ui/player_control.h"
#include "ui/player_wnd.h"

void CPlayerWnd::OnKeyDown(int key, LPARAM modifiers) {
  IAccessibleControls* controls = control_->GetControls();
  const bool plain = (modifiers & (KEYMOD_CONTROL | KEYMOD_ALT)) == 0;
  if (controls != nullptr && plain && control_->GetDisplayMode() == 0)
    HandleControlKey(*controls, key, (modifiers & KEYMOD_SHIFT) != 0);
}
