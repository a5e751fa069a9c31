/*
 * Repaints the gain box from the equalizer's current settings on every call and keeps nothing in
 * between. DrawState samples a spline through the band gains once for each inner column, and the
 * row that value maps to sets both the pixel's height and its colour.
 */
#include "skin/equalizer_curve_listener.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kit/sound/equalizer.h"
#include "skin/control_host.h"
#include "skin/draw_part.h"

namespace {

using Gains = std::array<double, kEqualizerBands>;

// The natural cubic spline through the bands (at 0, 1, ... 9) at t.
double Spline(const Gains& gains, double t) {
  constexpr int n = kEqualizerBands;
  std::array<double, n> second{}, upper{};  // second derivatives; the sweep's upper diagonal
  // Forward sweep over second[i-1] + 4 * second[i] + second[i+1] = rhs. The two end values stay 0,
  // which is what makes the spline natural.
  for (int i = 1; i < n - 1; ++i) {
    const double rhs = 6 * (gains[i + 1] - 2 * gains[i] + gains[i - 1]);
    const double pivot = 4 - upper[i - 1];
    upper[i] = 1 / pivot;
    second[i] = (rhs - second[i - 1]) / pivot;
  }
  for (int i = n - 2; i > 0; --i) second[i] -= upper[i] * second[i + 1];
  // At t = 9 the index is held at 8, so a = 0 and b = 1 yield gains[9] without reading past the
  // end.
  const int i = std::clamp(static_cast<int>(t), 0, n - 2);
  const double a = i + 1 - t, b = t - i;
  return a * gains[i] + b * gains[i + 1] + ((a * a * a - a) * second[i] + (b * b * b - b) * second[i + 1]) / 6;
}

// The box's row of a gain: the middle row at 0 dB.
int RowOf(double db, int rows) {
  const double middle = (rows - 1) / 2.0;
  // The spline can overshoot the band gains, so the row is clamped to the box. With 19 rows, +6 dB
  // gives 9 - 4.5 = 4.5, rounded to row 5.
  return std::clamp(static_cast<int>(std::lround(middle - db / kEqualizerRangeDb * middle)), 0, rows - 1);
}

}  // namespace

int CEqualizerCurveListener::DrawState(CDIB32* target, int x, int y, bool, bool) {
  const PartRecord& box = Record(0);
  DrawPart(target, planeLoader_.get(), box, box, x, y);
  CEqualizer* equalizer = Host() ? Host()->GetEqualizer() : nullptr;
  const PartRecord& colours = Record(1);
  CDIB32* palette = PlaneOf(planeLoader_.get(), colours);
  // A width of at least 6 keeps the divisor box.width - 5 below positive.
  if (!target || !equalizer || !palette || box.height <= 0 || box.width < 6) return 0;
  const EqualizerSettings& gains = equalizer->GetSettings();
  const PartRecord& line = Record(2);
  if (CDIB32* plane = PlaneOf(planeLoader_.get(), line))  // opaque: every colour of the line shows
    target->BltFast(*plane, x, y + RowOf(gains.preampDb, box.height), &line.srcRect);
  for (int column = 2; column < box.width - 2; ++column) {
    // In a box 23 wide, columns 2 to 20 run from band 0 to band 9 in half-band steps.
    const double band = (column - 2) * (kEqualizerBands - 1) / static_cast<double>(box.width - 5);
    const int row = RowOf(Spline(gains.bandsDb, band), box.height);
    if (row < colours.height) target->SetPixel(x + column, y + row, palette->GetPixel(colours.srcX, colours.srcY + row));
  }
  return 0;
}
