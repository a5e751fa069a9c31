/*
 * Each function returns a closure that holds its operands by value, so a shape stays valid after
 * the shapes it was built from are gone. Evaluating a combined shape calls its parts at the same
 * point, or a shifted one, and merges their distances.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

Shape RoundedRect(float left, float top, float right, float bottom, float radius) {
  float cx = (left + right) / 2, cy = (top + bottom) / 2;
  // The box is shrunk by the radius and the distance then reduced by it, which rounds the corners.
  // For a 10 x 10 box with radius 2, the corner itself lies 0.83 outside.
  float hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
  return [=](float x, float y) {
    float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
  };
}

Shape Circle(float cx, float cy, float radius) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}

static float DistanceToSegment(Point p, Point a, Point b) {
  float vx = b.x - a.x, vy = b.y - a.y;
  float length2 = vx * vx + vy * vy;
  // Clamping t gives the round caps; a segment of no length counts as the point a.
  float t = length2 > 0 ? std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / length2, 0.0f, 1.0f) : 0.0f;
  return std::hypot(p.x - a.x - t * vx, p.y - a.y - t * vy);
}

Shape Segment(Point a, Point b, float halfWidth) {
  return [=](float x, float y) { return DistanceToSegment({x, y}, a, b) - halfWidth; };
}

Shape Polygon(std::vector<Point> corners) {
  return [corners = std::move(corners)](float x, float y) {
    float nearest = 1e9f;
    bool inside = false;
    // j starts at the last corner, which closes the outline; without corners the loop is skipped
    // and everything is outside.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      Point a = corners[j], b = corners[i];
      nearest = std::min(nearest, DistanceToSegment({x, y}, a, b));
      // Each crossing to the right of the point flips `inside`. The first test also rules out
      // level edges, so the division never meets a zero.
      if ((b.y > y) != (a.y > y) && x < (a.x - b.x) * (y - b.y) / (a.y - b.y) + b.x) inside = !inside;
    }
    return inside ? -nearest : nearest;
  };
}

Shape Union(Shape a, Shape b) {
  return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Shape Intersect(Shape a, Shape b) {
  return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Shape Subtract(Shape a, Shape b) {
  return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

Shape Offset(Shape s, float dx, float dy) {
  return [=](float x, float y) { return s(x - dx, y - dy); };
}

Shape Grow(Shape s, float by) {
  return [=](float x, float y) { return s(x, y) - by; };
}
