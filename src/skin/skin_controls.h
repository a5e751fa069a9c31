// SkinControls: the player's controls and their listeners, as the skin
// assembly builds them. A control exists from the first skin that defines
// its part on, and stays when a later skin does not: then it is neither
// listed nor drawn, but keeps its flags and values for a skin that brings
// it back.
#pragma once

#include <vector>

#include "kit/base/smart_ptr.h"
#include "kit/gui/gui_button.h"
#include "skin/button_listeners.h"
#include "skin/control_access.h"
#include "skin/gui_slider.h"
#include "skin/player_digit.h"
#include "skin/slider_listeners.h"

struct SkinControls {
  smart_ptr<CGUIButton> playButton, stopButton, muteButton, pauseButton, openButton, exitButton;
  smart_ptr<CPlayButtonEventListener> playListener;
  smart_ptr<CStopButtonEventListener> stopListener;
  smart_ptr<CMuteButtonEventListener> muteListener;
  smart_ptr<CPauseButtonEventListener> pauseListener;
  smart_ptr<COpenButtonEventListener> openListener;
  smart_ptr<CExitButtonEventListener> exitListener;
  smart_ptr<CGUISlider> playSlider, volumeSlider;
  smart_ptr<CPlaySliderEventListener> playSliderListener;
  smart_ptr<CVolumeSliderEventListener> volumeSliderListener;
  smart_ptr<CPlayerDigit> timeDisplay;

  // The controls of the current skin, in creation (and drawing) order.
  std::vector<smart_ptr<CGUIButton>> buttons;
  std::vector<smart_ptr<CGUISlider>> sliders;
  // What assistive technology is told of them, the time display and the
  // movie, in reading order (rows from the top, each from the left).
  std::vector<AccessibleControl> described;
};
