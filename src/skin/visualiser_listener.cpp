/*
 * Draws one frame per DrawState call: the box first, then, while a file plays, the host's sound
 * samples as bars or as a wave. The mode picks the picture, and peaks_ carries the bars' peaks
 * from frame to frame, so they fall at the rate of drawing.
 */
#include "skin/visualiser_listener.h"

#include <algorithm>
#include <cmath>

#include "skin/draw_part.h"

namespace {

constexpr int kBarWidth = 3;
constexpr int kBarPitch = 4;

}  // namespace

void CVisualiserListener::OnClick() {
  mode_ = mode_ == Mode::kSpectrum ? Mode::kOscilloscope : mode_ == Mode::kOscilloscope ? Mode::kOff : Mode::kSpectrum;
  // Peaks kept from before would show up again when the spectrum returns.
  peaks_.clear();
}

bool CVisualiserListener::ReadColours(Colours& colours) {
  const PartRecord& palette = Record(1);
  CDIB32* plane = PlaneOf(planeLoader_.get(), palette);
  // The colours lie in one row of pixels, so a record narrower than 24 leaves only the box drawn.
  if (!plane || palette.width < static_cast<int>(colours.size())) return false;
  for (std::size_t i = 0; i < colours.size(); ++i)
    colours[i] = plane->GetPixel(palette.srcX + static_cast<int>(i), palette.srcY) & 0xFFFFFFu;
  return true;
}

int CVisualiserListener::DrawState(CDIB32* target, int x, int y, bool, bool) {
  const PartRecord& box = Record(0);
  DrawPart(target, planeLoader_.get(), box, box, x, y);
  Colours colours;
  if (!target || !Host() || mode_ == Mode::kOff || !Host()->GetTransport().IsPlaying() || !ReadColours(colours))
    return 0;
  const std::vector<float> samples = Host()->GetSoundSamples(CSpectrum::kWindow);
  if (static_cast<int>(samples.size()) < CSpectrum::kWindow) return 0;
  if (mode_ == Mode::kSpectrum)
    DrawSpectrum(*target, x, y, colours, samples);
  else
    DrawOscilloscope(*target, x, y, colours, samples);
  return 0;
}

void CVisualiserListener::DrawSpectrum(CDIB32& target, int x, int y, const Colours& colours,
                                       const std::vector<float>& samples) {
  const PartRecord& box = Record(0);
  // The last bar needs no gap after it, so one gap is added first: a box 75 wide gives 76 / 4 = 19
  // bars.
  const int bars = (box.width + kBarPitch - kBarWidth) / kBarPitch;
  const std::vector<float> levels = spectrum_.Bands(samples.data(), bars);
  peaks_.resize(levels.size(), 0);
  for (std::size_t b = 0; b < levels.size(); ++b) {
    const int height = std::clamp(static_cast<int>(std::lround(levels[b] * box.height)), 0, box.height);
    peaks_[b] = std::max(height, peaks_[b] - 1);
    const int left = x + static_cast<int>(b) * kBarPitch;
    for (int row = box.height - height; row < box.height; ++row)  // colours 2 to 17 from the top down
      target.FillRect({left, y + row, left + kBarWidth, y + row + 1}, colours[2 + row * 16 / box.height]);
    if (peaks_[b] > 0) {
      const int row = box.height - peaks_[b];
      target.FillRect({left, y + row, left + kBarWidth, y + row + 1}, colours[23]);
    }
  }
}

void CVisualiserListener::DrawOscilloscope(CDIB32& target, int x, int y, const Colours& colours,
                                           const std::vector<float>& samples) {
  const PartRecord& box = Record(0);
  const int middle = box.height / 2;
  for (int column = 0; column < box.width; ++column) {
    const float sample = samples[static_cast<std::size_t>(column) * samples.size() / box.width];
    // A sample of -1 in a box 16 high gives 8 + 8 = 16, one row too low, hence the clamp to 15.
    const int row = std::clamp(middle - static_cast<int>(std::lround(sample * middle)), 0, box.height - 1);
    // Dividing by middle + 1 also keeps a box one pixel high, whose middle is 0, from dividing by
    // zero.
    const int away = std::abs(row - middle) * 5 / (middle + 1);  // colours 18 to 22 from the middle out
    target.SetPixel(x + column, y + row, colours[18 + std::min(away, 4)]);
  }
}
