// The full-screen fallback chain: mode 4 tries 800x600, then goes on as
// mode 2; mode 2 tries 320x240, then goes on as mode 3; mode 3 tries
// 640x480 and finally a 640x480 window. Each size is tried at the current
// depth, then at 16 bits. The mode becomes that of the width that was set.
#pragma once

class CDirectDraw;

namespace full_screen_chain {

// mode 2, 3 or 4 (any other value counts as 4). 0: set, mode rewritten.
// 1: nothing could be set; the display is back in its last window.
int Resolve(CDirectDraw& display, int& mode);

}  // namespace full_screen_chain
