// Keyboard access to a window's own controls (IAccessibleControls): Tab
// and Shift+Tab move the focus through the enabled focusable controls,
// round the end; Space and Enter press the focused button; Left/Down and
// Right/Up move the focused slider by its step, Page Down/Up by ten
// steps, Home and End to its ends; Esc takes the focus away. Without a
// focused control only Tab and Shift+Tab act, so the other keys stay free
// for the window's own shortcuts.
#pragma once

class IAccessibleControls;

// key: a VK_* value; shift: Shift held. True when the key was used.
bool HandleControlKey(IAccessibleControls& controls, int key, bool shift);
