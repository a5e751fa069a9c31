/*
 * Builds each pictogram as a distance function, combining the primitives of shapes.h; no pixel is
 * touched until a caller evaluates the result. Dimensions are fractions of `size`, mostly through
 * the half size `h`, so an icon keeps its proportions at any scale. y grows downwards, so `cy - h`
 * is the top. The lambdas that are returned capture by value and so outlive the call.
 */
#include "icons.h"

#include <cmath>

Shape PlayIcon(float cx, float cy, float size) {
  float h = size / 2;
  // Grow adds to the corner positions: at size 100 the tip lies at cx + 42.5 and reaches about cx
  // + 48.5, just inside the half size of 50.
  return Grow(Polygon({{cx - h * 0.55f, cy - h * 0.8f}, {cx + h * 0.85f, cy}, {cx - h * 0.55f, cy + h * 0.8f}}), size * 0.06f);
}

Shape PauseIcon(float cx, float cy, float size) {
  float h = size / 2, w = size * 0.2f, gap = size * 0.13f;
  return Union(RoundedRect(cx - gap - w, cy - h * 0.8f, cx - gap, cy + h * 0.8f, w * 0.3f),
               RoundedRect(cx + gap, cy - h * 0.8f, cx + gap + w, cy + h * 0.8f, w * 0.3f));
}

Shape StopIcon(float cx, float cy, float size) {
  float h = size * 0.38f;
  return RoundedRect(cx - h, cy - h, cx + h, cy + h, size * 0.1f);
}

Shape OpenIcon(float cx, float cy, float size) {
  float h = size / 2;
  Shape arrow = Grow(Polygon({{cx, cy - h * 0.85f}, {cx + h * 0.8f, cy + h * 0.1f}, {cx - h * 0.8f, cy + h * 0.1f}}), size * 0.04f);
  Shape bar = RoundedRect(cx - h * 0.8f, cy + h * 0.38f, cx + h * 0.8f, cy + h * 0.8f, size * 0.06f);
  return Union(arrow, bar);
}

Shape ExitIcon(float cx, float cy, float size) {
  float h = size * 0.3f, t = size * 0.09f;
  return Union(Segment({cx - h, cy - h}, {cx + h, cy + h}, t), Segment({cx - h, cy + h}, {cx + h, cy - h}, t));
}

// A triangle pointing to the side of `side` (-1 left, 1 right) and a bar
// on that side of it.
static Shape SkipIcon(float cx, float cy, float size, float side) {
  // `side` multiplies only x offsets, which mirrors the icon. That also reverses the corner order,
  // which Polygon accepts.
  const float h = size / 2;
  Shape triangle = Grow(Polygon({{cx - side * h * 0.5f, cy - h * 0.7f}, {cx + side * h * 0.5f, cy},
                                 {cx - side * h * 0.5f, cy + h * 0.7f}}),
                        size * 0.05f);
  // The bar is laid out around its own centre, so its left edge stays below its right edge for
  // either side.
  const float bar = cx + side * h * 0.62f;
  return Union(triangle, RoundedRect(bar - size * 0.07f, cy - h * 0.7f, bar + size * 0.07f, cy + h * 0.7f, size * 0.04f));
}

Shape PreviousIcon(float cx, float cy, float size) { return SkipIcon(cx, cy, size, -1); }

Shape NextIcon(float cx, float cy, float size) { return SkipIcon(cx, cy, size, 1); }

Shape ShuffleIcon(float cx, float cy, float size) {
  // Two lanes that swap over in the middle, each ending in an arrowhead.
  const float h = size / 2, t = size * 0.075f, tip = h * 0.5f;
  const float left = cx - h * 0.95f, right = cx + h * 0.95f, top = cy - h * 0.5f, bottom = cy + h * 0.5f;
  const float bendLeft = cx - h * 0.45f, bendRight = cx + h * 0.2f;
  auto lane = [&](float from, float to) {
    // Stops short of the tip so that the stroke's round cap stays hidden inside the arrowhead
    // instead of blunting its point.
    return Union(Union(Segment({left, from}, {bendLeft, from}, t), Segment({bendLeft, from}, {bendRight, to}, t)),
                 Segment({bendRight, to}, {right - tip * 0.6f, to}, t));
  };
  auto head = [&](float y) { return Polygon({{right - tip, y - tip * 0.8f}, {right, y}, {right - tip, y + tip * 0.8f}}); };
  return Union(Union(lane(top, bottom), lane(bottom, top)), Union(head(top), head(bottom)));
}

static Shape Arc(float cx, float cy, float radius, float halfWidth) {
  Shape ring = Subtract(Circle(cx, cy, radius + halfWidth), Circle(cx, cy, radius - halfWidth));
  // Keep the part of the ring right of the centre within a 45-degree fan.
  Shape fan = [=](float x, float y) { return std::fabs(y - cy) - (x - cx) * 0.9f; };
  return Intersect(ring, fan);
}

Shape SpeakerIcon(float cx, float cy, float size, bool muted) {
  float h = size / 2;
  float left = cx - h * 0.85f;
  Shape body = Grow(Polygon({{left, cy - h * 0.28f}, {left + h * 0.38f, cy - h * 0.28f}, {left + h * 0.85f, cy - h * 0.72f},
                             {left + h * 0.85f, cy + h * 0.72f}, {left + h * 0.38f, cy + h * 0.28f}, {left, cy + h * 0.28f}}),
                    size * 0.03f);
  float t = size * 0.065f;
  if (muted) {
    float x0 = cx + h * 0.25f, x1 = cx + h * 0.85f, y = h * 0.3f;
    return Union(body, Union(Segment({x0, cy - y}, {x1, cy + y}, t), Segment({x0, cy + y}, {x1, cy - y}, t)));
  }
  // The waves are centred inside the body, at cx - 12.5 for size 100, and the outer one ends near
  // cx + 45.
  float ax = left + h * 0.6f;
  return Union(body, Union(Arc(ax, cy, h * 0.62f, t), Arc(ax, cy, h * 1.02f, t)));
}

std::vector<Point> BerryDrupelets(float cx, float cy, float size) {
  // Drupelets on a hexagonal grid, kept inside the berry's oval.
  float r = BerryDrupeletRadius(size);
  // The oval limits the centres, not the discs. At size 100, r is 10 and the half axes are 36 and
  // 44, which admits rows of 3, 4, 3, 4 and 3.
  float rx = size * 0.42f - r * 0.6f, ry = size * 0.5f - r * 0.6f;
  std::vector<Point> centres;
  for (int row = -6; row <= 6; ++row) {
    for (int col = -6; col <= 6; ++col) {
      // `row & 1` is 1 for negative odd rows too, where `%` would give -1. Neighbours lie about
      // 1.85 r apart in the row and diagonally, so their discs overlap slightly.
      float x = cx + (col + (row & 1) * 0.5f) * r * 1.85f, y = cy + row * r * 1.6f;
      float dx = (x - cx) / rx, dy = (y - cy) / ry;
      if (dx * dx + dy * dy <= 1) centres.push_back({x, y});
    }
  }
  return centres;
}

float BerryDrupeletRadius(float size) { return size * 0.1f; }

Shape BerryIcon(float cx, float cy, float size) {
  // Starts far outside everywhere, so the first Union yields just the first disc.
  Shape s = [](float, float) { return 1e9f; };
  for (Point p : BerryDrupelets(cx, cy, size)) s = Union(s, Circle(p.x, p.y, BerryDrupeletRadius(size)));
  return s;
}

Shape LeafIcon(float cx, float cy, float size, float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  float a = size / 2, b = size * 0.24f;
  return [=](float x, float y) {
    // Turns the point into leaf axes: u along the midrib, v across it, `angle` in radians.
    float u = (x - cx) * c + (y - cy) * s, v = -(x - cx) * s + (y - cy) * c;
    // A leaf: the intersection of two discs offset across its midrib.
    float rr = (a * a + b * b) / (2 * b);
    // `rr` makes each circle pass through both tips (±a, 0) and bulge to b: for size 100, (2500 +
    // 576) / 48 is about 64.1. `size` must not be zero, as `b` is a divisor.
    float d1 = std::hypot(u, v - (b - rr)) - rr;
    float d2 = std::hypot(u, v + (b - rr)) - rr;
    return std::max(d1, d2);
  };
}
