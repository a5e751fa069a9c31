// PictureSheet: the pictures of a made player's parts gathered into one
// picture, top to bottom, on the key colour. A keyed part takes its colour
// key from its top-left pixel, so a framed picture gets a cell one pixel
// wider and taller whose top row and left column hold the key: the art is
// then drawn whole, every colour of it.
#pragma once

#include <vector>

#include "kit/base/rect.h"
#include "kit/surface/dib32.h"

class PictureSheet {
 public:
  // The cell of the framed picture (its art starts at left + 1, top + 1).
  RECT AddFramed(const CDIB32& picture);
  // The cell of a picture that brings its own key pixels.
  RECT Add(const CDIB32& picture);
  // The sheet; empty when nothing was added.
  CDIB32 Compose() const;

 private:
  RECT Place(const CDIB32& picture, int frame);

  struct Piece {
    CDIB32 picture;
    POINT at;
  };
  std::vector<Piece> pieces_;
  int width_ = 0;
  int height_ = 0;
};
