// The controls' looks, shared by the players: round buttons in their
// states, slider knobs and slider tracks. Each is painted on its own
// transparent canvas; the players flatten them for colour keys or write
// them as black/white pairs for alpha.
#pragma once

#include <array>
#include <functional>

#include "canvas.h"

struct ButtonTheme {
  Colour faceTop, faceBottom;  // the face's gradient
  Colour rim;                  // the dark ring around the face
  Colour glow;                 // the ring that shows under the mouse
  Colour icon, iconDisabled;
};

enum class ButtonLook { kNormal, kOver, kHeld, kDisabled };

using IconShape = std::function<Shape(float cx, float cy, float size)>;

// A round button filling a size x size cell (one pixel margin).
Canvas RoundButton(int size, ButtonLook look, const ButtonTheme& theme, const IconShape& icon);

enum class KnobLook { kNormal, kPressed, kDisabled };
// A round knob with a soft drop shadow, for alpha images.
Canvas Knob(int size, KnobLook look, Colour face, Colour accent);

// The berry mark, each drupelet shaded as a small sphere.
void PaintBerry(Canvas& c, float cx, float cy, float size, float opacity = 1.0f);

// A recessed groove with rounded ends.
Canvas Groove(int width, int height, Colour shade, Colour light);
// A wedge that widens to the right, the usual picture of loudness.
Canvas Wedge(int width, int height, Colour shade, Colour fill);

// The window of the time display: a dark recess with a light edge below
// it, a panel two pixels inside, and the unlit segments of "88:88" at both
// times and the separator glyph behind the digits, as on a real display.
struct TimeWindow {
  int left, top, right, bottom, radius;  // the recess
  Colour edge, recess, panel, unlit;
  int digitWidth, digitHeight, digitY;
  std::array<int, 3> timeX;  // position, length, separator
};
void PaintTimeWindow(Canvas& c, const TimeWindow& w);
