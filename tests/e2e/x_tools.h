// What the end-to-end tests ask of the X tools on a session's display.
#pragma once

#include <string>

#include "xvfb_session.h"

struct Geometry {
  int x = -1, y = -1, width = -1, height = -1;
};

Geometry GeometryOf(const XvfbSession& x, const std::string& window);
// The window's client area on the screen, from xwininfo: its absolute corner
// lies below a window manager's frame and title bar, which xdotool's
// geometry includes.
Geometry ClientAreaOf(const XvfbSession& x, const std::string& window);
// Saves a PNG of the whole screen; true when the file was written.
bool Screenshot(const XvfbSession& x, const std::string& file);
// A digest of the screen's pixels in an area: equal digests, equal pixels.
std::string PixelsOf(const XvfbSession& x, const Geometry& area);
// Presses the left button at a point of the window, moves by (dx, dy) in
// four steps and releases.
void Drag(const XvfbSession& x, const std::string& window, int px, int py, int dx, int dy);
// The same from a point of the screen.
void DragAt(const XvfbSession& x, int sx, int sy, int dx, int dy);
// Drags from one point of the screen to another slowly enough for drag
// and drop, releases, and leaves the target time to fetch the data.
void DragAndDrop(const XvfbSession& x, int fromX, int fromY, int toX, int toY);
// Moves onto a point of the screen as a hand does, the last step from just
// beside it (a skin button counts a press only once the pointer was over
// it), and clicks a button there (1 left, 3 right).
void ClickAt(const XvfbSession& x, int sx, int sy, int button = 1);
// How many windows with exactly this name are visible.
int CountWindows(const XvfbSession& x, const std::string& name);

// The folder under the build tree where the suites leave their screenshots.
std::string ShotFolder();
// Whether a screenshot pixel belongs to the root window's -retro pattern.
inline bool IsRetroPattern(unsigned pixel) {
  const unsigned rgb = pixel & 0xFFFFFF;
  return rgb == 0x000000 || rgb == 0xFFFFFF;
}
