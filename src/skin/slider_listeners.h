// The listeners of the skin's sliders, one per kind of slider of the
// control table (skin/control_table.h): the position slider follows the
// play position and seeks once, when a drag ends; the volume slider
// follows the media's volume (not while muted) and sets the volume on
// every frame of a drag.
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
