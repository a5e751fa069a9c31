/*
 * Each Place draws at the same spot on two canvases of equal size, the image on one and what lies
 * under it on the other; Write hands both to WriteKeyed.
 */
#include "sheet.h"

#include "bmp_file.h"

Sheet::Sheet(int width, int height) : art_(width, height), backdrop_(width, height) {}

void Sheet::Place(const Canvas& image, int x, int y, const Canvas& backdrop, int destX, int destY) {
  art_.Draw(image, x, y);
  backdrop_.Draw(backdrop.Crop(destX, destY, image.Width(), image.Height()), x, y);
}

void Sheet::Place(const Canvas& image, int x, int y, Colour under) {
  art_.Draw(image, x, y);
  backdrop_.Draw(Canvas(image.Width(), image.Height(), WithAlpha(under, 1)), x, y);
}

bool Sheet::Write(const std::string& path) const { return WriteKeyed(path, art_, backdrop_); }
