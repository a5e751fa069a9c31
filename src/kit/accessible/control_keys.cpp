/*
 * Turns key presses into focus moves, slider changes and button presses on a window's own
 * controls. HandleControlKey sorts out the cases in order: Ctrl or Alt, Tab, no focus, Esc,
 * slider, then button; the result tells the caller whether the key was used up.
 */
#include "kit/accessible/control_keys.h"

#include <algorithm>

#include "kit/accessible/accessible_controls.h"

namespace {

bool TakesFocus(const IAccessibleControls& controls, int index) {
  const IAccessibleControl* control = controls.GetControl(index);
  return control != nullptr && control->IsFocusable() && control->IsEnabled();
}

// The next control that takes the focus after (or before) the focused one,
// round the end; -1 when none does.
int NextFocus(const IAccessibleControls& controls, bool backwards) {
  const int count = controls.GetCount();
  int index = controls.GetFocus();
  // Without a valid focus the search starts just outside the list: with 4 controls, forwards gives
  // (-1 + 1) % 4 = 0 and backwards (4 + 3) % 4 = 3.
  if (index < 0 || index >= count) index = backwards ? count : -1;
  for (int step = 0; step < count; ++step) {
    // Adding count - 1 steps back without a negative operand, whose remainder would be negative in
    // C++. The last of the count steps returns to the starting control, so a lone candidate keeps
    // the focus.
    index = (index + (backwards ? count - 1 : 1)) % count;
    if (TakesFocus(controls, index)) return index;
  }
  return -1;
}

bool MoveSlider(IAccessibleControl& slider, int key) {
  const double value = slider.GetValue();
  const double step = slider.GetStep();
  const double minimum = slider.GetMinimum();
  switch (key) {
    case VK_LEFT: case VK_DOWN: slider.SetValue(std::max(minimum, value - step)); return true;
    case VK_RIGHT: case VK_UP: slider.SetValue(value + step); return true;
    case VK_NEXT: slider.SetValue(std::max(minimum, value - 10 * step)); return true;
    case VK_PRIOR: slider.SetValue(value + 10 * step); return true;
    case VK_HOME: slider.SetValue(minimum); return true;
    case VK_END: slider.SetValue(slider.GetMaximum()); return true;
    default: return false;
  }
}

}  // namespace

bool HandleControlKey(IAccessibleControls& controls, int key, LPARAM modifiers) {
  if ((modifiers & (kKeyControl | kKeyAlt)) != 0) return false;
  if (key == VK_TAB) {
    const int next = NextFocus(controls, (modifiers & kKeyShift) != 0);
    if (next >= 0) controls.SetFocus(next);
    return next >= 0;
  }
  IAccessibleControl* focused = controls.GetControl(controls.GetFocus());
  if (focused == nullptr) return false;
  if (key == VK_ESCAPE) {
    controls.SetFocus(-1);
    return true;
  }
  // Repeats are not filtered here, so a held key keeps moving the slider.
  if (focused->GetRole() == ControlRole::kSlider) return focused->IsEnabled() && MoveSlider(*focused, key);
  if (key != VK_SPACE && key != VK_RETURN) return false;
  // A disabled button or a repeat presses nothing, yet the key still counts as used.
  if (focused->IsEnabled() && (modifiers & kKeyRepeat) == 0) focused->Press();
  return true;
}
