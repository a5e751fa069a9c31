/*
 * Stacks pictures downwards: Place reserves a cell at the current bottom and remembers where the
 * art goes, and Compose paints everything once the size is known.
 */
#include "skin/classic/picture_sheet.h"

#include <algorithm>

#include "skin/classic/classic_art.h"

RECT PictureSheet::Place(const CDIB32& picture, int frame) {
  // A framed 23 x 18 picture added first gets the cell {0, 0, 24, 19} with its art at (1, 1); the
  // next starts at row 19.
  const RECT cell{0, height_, picture.GetWidth() + frame, height_ + picture.GetHeight() + frame};
  pieces_.push_back({picture, {frame, height_ + frame}});
  width_ = std::max(width_, cell.right);
  height_ = cell.bottom;
  return cell;
}

RECT PictureSheet::AddFramed(const CDIB32& picture) { return Place(picture, 1); }

RECT PictureSheet::Add(const CDIB32& picture) { return Place(picture, 0); }

CDIB32 PictureSheet::Compose() const {
  CDIB32 sheet;
  if (sheet.CreateSurface(width_, height_) != 0) return sheet;
  sheet.Clear(classic::kKeyColour);
  for (const Piece& piece : pieces_) sheet.BltFast(piece.picture, piece.at.x, piece.at.y);
  return sheet;
}
