/*
 * Paints by evaluating a shape's signed distance, negative inside, at the centre of every pixel
 * and turning it into coverage. Fill and Shadow scale the paint's alpha by that coverage and
 * composite with Over, so the order of calls is the stacking order.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

Paint Solid(Colour c) {
  return [c](float, float) { return c; };
}

Paint VerticalGradient(float top, Colour topColour, float bottom, Colour bottomColour) {
  // Mix clamps the fraction, so the end colours continue beyond `top` and `bottom`; the two must
  // differ.
  return [=](float, float y) { return Mix(topColour, bottomColour, (y - top) / (bottom - top)); };
}

Paint RadialGradient(float cx, float cy, float radius, Colour inner, Colour outer) {
  return [=](float x, float y) { return Mix(inner, outer, std::hypot(x - cx, y - cy) / radius); };
}

Canvas::Canvas(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

void Canvas::Fill(const Shape& shape, const Paint& paint, float opacity) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      // The edge ramp is one pixel wide: a distance of -0.5 gives full coverage, 0 gives half and
      // 0.5 gives none.
      float coverage = std::clamp(0.5f - shape(px, py), 0.0f, 1.0f) * opacity;
      if (coverage <= 0) continue;
      Colour c = paint(px, py);
      c.a *= coverage;
      Set(x, y, Over(c, At(x, y)));
    }
  }
}

void Canvas::Shadow(const Shape& shape, float softness, Colour colour) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      float d = shape(x + 0.5f, y + 0.5f);
      // With a softness of 4, a distance of 2 gives t = 0.5 and so a quarter of the colour's
      // alpha.
      float t = std::clamp(1.0f - d / softness, 0.0f, 1.0f);
      if (t <= 0) continue;
      Colour c = colour;
      c.a *= t * t;  // a quadratic fall-off looks closer to a blur than a linear one
      Set(x, y, Over(c, At(x, y)));
    }
  }
}

void Canvas::Draw(const Canvas& other, int x, int y) {
  for (int sy = 0; sy < other.height_; ++sy) {
    for (int sx = 0; sx < other.width_; ++sx) {
      int dx = x + sx, dy = y + sy;
      if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
      Set(dx, dy, Over(other.At(sx, sy), At(dx, dy)));
    }
  }
}

Canvas Canvas::Crop(int x, int y, int width, int height) const {
  Canvas out(width, height);
  // Parts of the rectangle outside this canvas stay transparent, because At does no bounds check.
  for (int sy = 0; sy < height; ++sy)
    for (int sx = 0; sx < width; ++sx)
      if (x + sx >= 0 && y + sy >= 0 && x + sx < width_ && y + sy < height_) out.Set(sx, sy, At(x + sx, y + sy));
  return out;
}
