// SkinControls: the player's controls, as the skin assembly builds them
// from the control table (skin/control_table.h). A control exists from the
// first skin that defines its part on, and stays when a later skin does
// not: then it is neither listed nor drawn, but keeps its state (a drag,
// a held button, an act-once button's use) for a skin that brings it back.
#pragma once

#include <map>
#include <vector>

#include "kit/base/smart_ptr.h"
#include "kit/gui/gui_button.h"
#include "skin/control_access.h"
#include "skin/gui_slider.h"
#include "skin/player_digit.h"

struct SkinControls {
  // Every button and slider built so far, by its control table row.
  std::map<const ControlRow*, smart_ptr<CGUIButton>> builtButtons;
  std::map<const ControlRow*, smart_ptr<CGUISlider>> builtSliders;
  smart_ptr<CPlayerDigit> timeDisplay;

  // The controls of the current skin, in the table's building (and
  // drawing) order.
  std::vector<smart_ptr<CGUIButton>> buttons;
  std::vector<smart_ptr<CGUISlider>> sliders;
  // What assistive technology is told of them, the time display and the
  // movie, in reading order (rows from the top, each from the left).
  std::vector<AccessibleControl> described;
};
