// The listeners of the player's two sliders: the play slider seeks once,
// when a drag ends; the volume slider sets the volume on every frame of a
// drag.
#pragma once

#include "kit/base/mediator.h"
#include "skin/gui_player_slider_lister.h"

class CPlayer;

class CPlaySliderEventListener : public CGUIPlayerSliderLister, public mediator<CPlayer> {
 public:
  void OnValueChanged(unsigned int value) override;
};

class CVolumeSliderEventListener : public CGUIPlayerSliderLister, public mediator<CPlayer> {
 public:
  void OnValueChanging(unsigned int value) override;
  void OnValueChanged(unsigned int value) override;
};
