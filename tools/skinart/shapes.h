// Shapes as signed distance functions: negative inside, positive outside,
// in pixels. The canvas turns the distance into anti-aliased coverage.
#pragma once

#include <functional>
#include <vector>

using Shape = std::function<float(float x, float y)>;

struct Point {
  float x, y;
};

Shape RoundedRect(float left, float top, float right, float bottom, float radius);
Shape Circle(float cx, float cy, float radius);
Shape Segment(Point a, Point b, float halfWidth);  // a stroke with round caps
Shape Polygon(std::vector<Point> corners);        // convex or not, any winding
Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
Shape Offset(Shape s, float dx, float dy);
Shape Grow(Shape s, float by);  // positive: larger
