// The listeners of the skin's sliders, one per kind of slider of the
// control table (skin/control_table.h): the position slider follows the
// play position and seeks once, when a drag ends; the volume slider
// follows the media's volume (not while muted) and sets the volume on
// every frame of a drag; the balance slider does the same with the
// balance.
#pragma once

#include "skin/gui_player_slider_lister.h"
#include "skin/volume_mapping.h"

// ControlKind::kPositionSlider: 0 to the media length in ms.
class CPlaySliderEventListener : public CGUIPlayerSliderLister {
 public:
  void OnValueChanged(unsigned int value) override;
  void Follow(CGUISlider& slider, const FrameValues& values) override;
};

// ControlKind::kVolumeSlider: 0 to 1000, 1000 loudest (skin/volume_mapping.h).
class CVolumeSliderEventListener : public CGUIPlayerSliderLister {
 public:
  static constexpr unsigned int kMax = 1000;

  void OnValueChanging(unsigned int value) override;
  void OnValueChanged(unsigned int value) override;
  void Follow(CGUISlider& slider, const FrameValues& values) override;

 private:
  VolumeToSlider cache_;
};

// ControlKind::kBalanceSlider: 0 (the left channel alone) to 1000 (the
// right alone), 500 the centre.
class CBalanceSliderListener : public CGUIPlayerSliderLister {
 public:
  static constexpr unsigned int kMax = 1000;

  void OnValueChanging(unsigned int value) override;
  void OnValueChanged(unsigned int value) override { OnValueChanging(value); }
  void Follow(CGUISlider& slider, const FrameValues& values) override;
};

// ControlKind::kBandSlider: a vertical slider over one of the equalizer's
// gains (the row's index: a band, or -1 the preamp), 0 (-12 dB, the
// bottom) to 240 (+12 dB, the top) in tenths of a decibel. The thumb's
// centre runs from box1's x, y down the track length; the track's picture
// is the one of its column that stands for the gain.
class CBandSliderListener : public CGUIPlayerSliderLister {
 public:
  static constexpr unsigned int kMax = 240;

  void OnValueChanging(unsigned int value) override;
  void OnValueChanged(unsigned int value) override { OnValueChanging(value); }
  void Follow(CGUISlider& slider, const FrameValues& values) override;
  int PositionToValue(int x, int y, unsigned int max, int trackLength) override;
  bool GetThumbOffset(unsigned int value, unsigned int max, int& dx, int& dy, int trackLength) override;
  int DrawSlider(CDIB32* target, int trackX, int trackY, int thumbX, int thumbY, bool pushed, bool in) override;

 private:
  int Travel(int trackLength) const { return trackLength != 0 ? trackLength : Track().height; }
  unsigned int value_ = kMax / 2;  // as the last frame showed it
};
