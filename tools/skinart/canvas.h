// Canvas: a picture of straight RGBA colours that the skin art is painted
// on. Shapes are filled with anti-aliased edges; soft shadows come from
// the same distance functions, blurred by distance instead of by pixels.
#pragma once

#include <functional>
#include <vector>

#include "colour.h"
#include "shapes.h"

using Paint = std::function<Colour(float x, float y)>;

Paint Solid(Colour c);
Paint VerticalGradient(float top, Colour topColour, float bottom, Colour bottomColour);
Paint RadialGradient(float cx, float cy, float radius, Colour inner, Colour outer);

class Canvas {
 public:
  Canvas(int width, int height, Colour fill = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  Colour At(int x, int y) const { return pixels_[y * width_ + x]; }
  void Set(int x, int y, Colour c) { pixels_[y * width_ + x] = c; }

  // Paints the shape over what is there; opacity scales the coverage.
  void Fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
  // A soft shadow: full strength inside the shape, fading over `softness` pixels.
  void Shadow(const Shape& shape, float softness, Colour colour);
  // Draws another canvas over this one with its top-left at (x, y).
  void Draw(const Canvas& other, int x, int y);
  Canvas Crop(int x, int y, int width, int height) const;

 private:
  int width_;
  int height_;
  std::vector<Colour> pixels_;
};
