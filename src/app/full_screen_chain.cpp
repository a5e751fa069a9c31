/*
 * Finds a full-screen size the display accepts by queuing tests between BeginChangeDisplay and
 * EndChangeDisplay, then reads back which one took effect.
 */
#include "app/full_screen_chain.h"

#include "kit/display/direct_draw.h"

namespace {

// Each test after the first that succeeds is ignored, so the order of the
// calls is the fallback chain.
void TestChain(CDirectDraw& display, int mode) {
  // Mode 4 tries 800x600, then 320x240, then 640x480; mode 2 starts at 320x240, and mode 3 goes
  // straight to 640x480.
  switch (mode) {
    case 4:
      display.TestDisplayMode(800, 600, true, 0);
      display.TestDisplayMode(800, 600, true, 16);
      [[fallthrough]];
    case 2:
      display.TestDisplayMode(320, 240, true, 0);
      display.TestDisplayMode(320, 240, true, 16);
      [[fallthrough]];
    default:
      display.TestDisplayMode(640, 480, true, 0);
      display.TestDisplayMode(640, 480, true, 16);
      display.TestDisplayMode(640, 480, false);
  }
}

int ModeOfWidth(int width) {
  switch (width) {
    case 320: return 2;
    case 640: return 3;
    case 800: return 4;
    default: return -1;
  }
}

}  // namespace

namespace full_screen_chain {

int Resolve(CDirectDraw& display, int& mode) {
  display.SetFlipMode(true);
  display.BeginChangeDisplay();
  TestChain(display, (mode == 2 || mode == 3) ? mode : 4);
  display.EndChangeDisplay();
  const CDirectDraw::DisplayMode result = display.GetDisplayMode();
  // A depth of 0 or a width outside the three sizes counts as failure and leaves mode unchanged. A
  // request for 4 that ends 640 wide returns with mode 3.
  if (result.depth != 0 && ModeOfWidth(result.width) > 0) {
    mode = ModeOfWidth(result.width);
    return 0;
  }
  display.RestoreWindow();
  return 1;
}

}  // namespace full_screen_chain
