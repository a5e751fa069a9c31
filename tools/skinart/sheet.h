// Sheet: one keyed picture holding many state images. Each image is
// placed with the piece of background it will be drawn over, so that its
// anti-aliased edges are blended with exactly the right colours; the
// pixels it leaves untouched become the key colour.
#pragma once

#include <string>

#include "canvas.h"

class Sheet {
 public:
  Sheet(int width, int height);

  // Places `image` at (x, y) of the sheet; `backdrop` is the window's
  // background and (destX, destY) where the image is drawn on it.
  void Place(const Canvas& image, int x, int y, const Canvas& backdrop, int destX, int destY);
  // Places `image` over a flat colour (a display panel, say).
  void Place(const Canvas& image, int x, int y, Colour under);

  bool Write(const std::string& path) const;

 private:
  Canvas art_;
  Canvas backdrop_;
};
