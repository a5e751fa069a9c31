// Keyboard access to a window's own controls (IAccessibleControls): Tab
// and Shift+Tab move the focus through the enabled focusable controls,
// round the end; Space and Enter press the focused button; Left/Down and
// Right/Up move the focused slider by its step, Page Down/Up by ten
// steps, Home and End to its ends; Esc takes the focus away. A held key's
// repeats move a slider on but press no button again. Without a focused
// control only Tab and Shift+Tab act, so the other keys stay free for the
// window's own shortcuts; keys with Ctrl or Alt are always the window's.
#pragma once

#include "kit/window/keys.h"

class IAccessibleControls;

// key and modifiers as WM_KEYDOWN has them. True when the key was used.
bool HandleControlKey(IAccessibleControls& controls, int key, LPARAM modifiers);
