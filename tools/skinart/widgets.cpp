/*
 * Paints the controls as stacks of filled shapes, from the back forwards, so the order of the
 * fills makes the rims, edges and highlights. RoundButton, Knob, Groove and Wedge return a new
 * canvas of the requested size, while PaintBerry and PaintTimeWindow paint onto the caller's.
 * Looks change colours, radii and offsets but not the canvas size, so the states of a control are
 * interchangeable on a sheet.
 */
#include "widgets.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "glyphs.h"
#include "icons.h"

namespace {

// The white carries the alpha of `c`, so mixing changes the brightness and not the opacity.
Colour Lighter(Colour c, float by) { return Mix(c, Hex(0xFFFFFF, c.a), by); }
Colour Darker(Colour c, float by) { return Mix(c, Hex(0x000000, c.a), by); }

}  // namespace

Canvas RoundButton(int size, ButtonLook look, const ButtonTheme& theme, const IconShape& icon) {
  Canvas c(size, size);
  float centre = size / 2.0f, radius = size / 2.0f - 1.2f;
  bool held = look == ButtonLook::kHeld, over = look == ButtonLook::kOver, disabled = look == ButtonLook::kDisabled;
  c.Fill(Circle(centre, centre, radius), Solid(theme.rim));
  // The glow stops 0.6 pixels inside the rim, and the face shrinks to make room for it. At size 24
  // the radii are 10.8 for the rim, 10.2 for the glow and 8.6 for the face, which is 9.2 without
  // glow.
  if (over || held) c.Fill(Circle(centre, centre, radius - 0.6f), Solid(theme.glow));
  Colour top = theme.faceTop, bottom = theme.faceBottom;
  // Light at the bottom instead of the top makes the face look pushed in; the missing highlight
  // and the icon one pixel lower add to it.
  if (held) std::swap(top, bottom);
  if (over) top = Lighter(top, 0.12f), bottom = Lighter(bottom, 0.08f);
  if (disabled) top = Darker(top, 0.25f), bottom = Darker(bottom, 0.25f);
  float face = radius - (over || held ? 2.2f : 1.6f);
  c.Fill(Circle(centre, centre, face), VerticalGradient(centre - face, top, centre + face, bottom));
  // A soft highlight on the upper half, the light coming from above.
  if (!held) {
    // The second disc reaches 0.15 of the face radius below the centre, while the gradient is down
    // to zero alpha at the centre, so no hard lower edge appears.
    c.Fill(Intersect(Circle(centre, centre, face - 1.0f), Circle(centre, centre - face * 0.9f, face * 1.05f)),
           VerticalGradient(centre - face, Hex(0xFFFFFF, 0.22f), centre, Hex(0xFFFFFF, 0.0f)));
  }
  float shift = held ? 1.0f : 0.0f;
  Colour ink = disabled ? theme.iconDisabled : theme.icon;
  Shape glyph = icon(centre, centre + shift, size * 0.42f);
  if (!disabled) c.Fill(Offset(glyph, 0, 1), Solid(Hex(0x000000, 0.35f)));
  c.Fill(glyph, Solid(ink));
  return c;
}

Canvas Knob(int size, KnobLook look, Colour face, Colour accent) {
  Canvas c(size, size);
  // The margin of 2 pixels leaves room for the shadow, which is shifted right and down.
  float centre = size / 2.0f, radius = size / 2.0f - 2.0f;
  c.Shadow(Circle(centre + 0.6f, centre + 1.2f, radius - 1.0f), 2.2f, Hex(0x000000, 0.55f));
  // Has to come before the gradient and rim colours, which are derived from `face`.
  if (look == KnobLook::kDisabled) face = Mix(face, Hex(0x777777), 0.7f), accent = Hex(0x8a8a8a);
  Colour top = Lighter(face, 0.35f), bottom = Darker(face, 0.2f);
  if (look == KnobLook::kPressed) std::swap(top, bottom);
  c.Fill(Circle(centre, centre, radius), Solid(Darker(face, 0.55f)));
  c.Fill(Circle(centre, centre, radius - 1.0f), VerticalGradient(centre - radius, top, centre + radius, bottom));
  float dot = look == KnobLook::kPressed ? radius * 0.45f : radius * 0.32f;
  c.Fill(Circle(centre, centre, dot), Solid(accent));
  return c;
}

Canvas Groove(int width, int height, Colour shade, Colour light) {
  Canvas c(width, height);
  float r = height / 2.0f;
  c.Fill(RoundedRect(0.5f, 0.5f, width - 0.5f, height - 0.5f, r - 0.5f), Solid(light));
  // One pixel shorter than the light shape beneath, so a light line remains along the lower edge.
  c.Fill(RoundedRect(0.5f, 0.5f, width - 0.5f, height - 1.5f, r - 0.5f), Solid(shade));
  c.Fill(RoundedRect(1.5f, 1.5f, width - 1.5f, height - 1.5f, r - 1.5f),
         VerticalGradient(1, Darker(shade, 0.5f), height - 1, shade));
  return c;
}

Canvas Wedge(int width, int height, Colour shade, Colour fill) {
  Canvas c(width, height);
  float h = height - 1.0f;
  Shape outer = Grow(Polygon({{1.5f, h - 1.0f}, {width - 1.5f, 1.0f}, {width - 1.5f, h}, {1.5f, h}}), 0.5f);
  c.Fill(outer, Solid(shade));
  // `outer` is the polygon grown by 0.5, so taking 1 off again leaves an outline one pixel wide in
  // the shade colour.
  c.Fill(Grow(outer, -1.0f), VerticalGradient(0, Lighter(fill, 0.2f), static_cast<float>(height), Darker(fill, 0.3f)));
  return c;
}

void PaintBerry(Canvas& c, float cx, float cy, float size, float opacity) {
  float r = BerryDrupeletRadius(size);
  // The grown silhouette goes first and shows as a dark outline of at least 0.8 pixels. Opacity
  // applies to each fill separately, so below 1 the dark layer shows through the drupelets.
  c.Fill(Grow(BerryIcon(cx, cy, size), std::max(0.8f, r * 0.15f)), Solid(Hex(0x1e0619)), opacity);
  for (Point p : BerryDrupelets(cx, cy, size)) {
    // The gradient's centre sits up and to the left of the drupelet's, which places the light
    // there. Lower rows come later in the list and overlap the upper ones.
    c.Fill(Circle(p.x, p.y, r), RadialGradient(p.x - r * 0.35f, p.y - r * 0.4f, r * 1.5f, Hex(0xc86aa8), Hex(0x2a0826)),
           opacity);
  }
}

void PaintTimeWindow(Canvas& c, const TimeWindow& w) {
  Shape recess = RoundedRect(w.left, w.top, w.right, w.bottom, w.radius);
  // Moved down by one pixel, the edge colour stays visible only as a line below the recess.
  c.Fill(Offset(recess, 0, 1), Solid(w.edge));
  c.Fill(recess, Solid(w.recess));
  // The corner radius shrinks with the inset to keep the border even, so w.radius must be at least
  // 2.
  c.Fill(RoundedRect(w.left + 2, w.top + 2, w.right - 2, w.bottom - 2, w.radius - 2), Solid(w.panel));
  // Cell 2 of the five is the colon. With a start of 156 and 7-pixel digits the cells begin at
  // 156, 163, 170, 177 and 184, where the lit digits must land as well.
  for (int i = 0; i < 5; ++i)
    for (int start : {w.timeX[0], w.timeX[1]})
      c.Fill(SegmentGlyph(i == 2 ? 10 : 8, start + i * w.digitWidth, w.digitY, w.digitWidth, w.digitHeight, false),
             Solid(w.unlit));
  c.Fill(SegmentGlyph(11, w.timeX[2], w.digitY, w.digitWidth, w.digitHeight), Solid(w.unlit));
}
