/*
 * Turns a picture into rectangles, scanning rows from top to bottom. RowRuns finds the stretches
 * that differ from the colour key, Runs keeps a band open while rows repeat, and EmitBand writes
 * it out once the runs change or the picture ends.
 */
#include "kit/display/region.h"

#include "kit/display/keyed_copy.h"
#include "kit/surface/dib32.h"

namespace {

// The runs of one row as [left, right) pairs.
void RowRuns(const std::uint32_t* row, int width, std::uint32_t keyRgb, std::vector<int>& runs) {
  runs.clear();
  int x = 0;
  while (x < width) {
    while (x < width && (row[x] & keyed_copy::kRgbMask) == keyRgb) ++x;
    if (x == width) break;
    const int start = x;
    while (x < width && (row[x] & keyed_copy::kRgbMask) != keyRgb) ++x;
    runs.push_back(start);
    runs.push_back(x);
  }
}

void EmitBand(const std::vector<int>& runs, int top, int bottom, std::vector<RECT>& out) {
  for (std::size_t i = 0; i + 1 < runs.size(); i += 2) out.push_back({runs[i], top, runs[i + 1], bottom});
}

}  // namespace

std::vector<RECT> CRegion::Runs(const CDIB32& picture) {
  std::vector<RECT> rects;
  if (picture.IsEmpty()) return rects;
  const int width = picture.GetWidth(), height = picture.GetHeight();
  const std::uint32_t keyRgb = picture.GetColorKey() & keyed_copy::kRgbMask;
  std::vector<int> band, row;
  int bandTop = 0;
  for (int y = 0; y < height; ++y) {
    RowRuns(picture.GetPtr() + static_cast<std::size_t>(y) * width, width, keyRgb, row);
    if (y > 0 && row == band) continue;
    // Closes the band above row y; at y 0 band is still empty, so nothing comes out. If rows 0 to
    // 2 match and row 3 differs, this emits top 0, bottom 3.
    EmitBand(band, bandTop, y, rects);
    band.swap(row);
    bandTop = y;
  }
  EmitBand(band, bandTop, height, rects);
  return rects;
}

CRegion::CRegion(const CDIB32& picture) : rects_(Runs(picture)) {}
