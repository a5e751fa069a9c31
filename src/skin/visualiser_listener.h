// ControlKind::kVisualiser: a picture of what plays in its box (record 0,
// drawn under it), in the 24 colours of record 1 (side by side, as a
// classic viscolor.txt orders them: 0 and 1 behind, 2 to 17 the bars from
// top to bottom, 18 to 22 the oscilloscope from its middle out, 23 the
// peaks). Bars of the spectrum (3 pixels wide, 1 apart; peaks fall a pixel
// a frame), then an oscilloscope, then nothing: a click moves on. Nothing
// is drawn while nothing plays or no samples reach the player.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "kit/spectrum/spectrum.h"
#include "skin/gui_player_button_lister.h"

class CVisualiserListener : public CGUIPlayerButtonLister {
 public:
  enum class Mode { kSpectrum, kOscilloscope, kOff };

  void OnClick() override;
  int DrawState(CDIB32* target, int x, int y, bool pushed, bool in) override;
  Mode GetMode() const { return mode_; }

 private:
  using Colours = std::array<std::uint32_t, 24>;
  bool ReadColours(Colours& colours);
  void DrawSpectrum(CDIB32& target, int x, int y, const Colours& colours, const std::vector<float>& samples);
  void DrawOscilloscope(CDIB32& target, int x, int y, const Colours& colours, const std::vector<float>& samples);

  Mode mode_ = Mode::kSpectrum;
  CSpectrum spectrum_;
  std::vector<int> peaks_;  // each bar's peak, in pixels
};
