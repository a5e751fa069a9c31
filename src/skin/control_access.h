// What assistive technology learns of each skin control (IAccessibleControl),
// read from the control's own state: its role and name are its control
// table row's (skin/control_table.h); a button is enabled and checked by
// its row's rules; a slider has its value, maximum and lock; the time
// display its position and length; the movie its rectangle. Pressing a
// button does what a click does; setting a slider does what the end of a
// drag does. Names are English in the table and read in the user's
// language (translation context PlayerControls).
#pragma once

#include <memory>

#include "kit/accessible/accessible_controls.h"
#include "kit/gui/gui_button.h"
#include "skin/control_table.h"
#include "skin/gui_player_button_lister.h"
#include "skin/gui_slider.h"
#include "skin/player_digit.h"

using AccessibleControl = std::unique_ptr<IAccessibleControl>;

// A button of the row's role (a push or a toggle button); listener is the
// button's.
AccessibleControl MakeButtonAccess(const ControlRow& row, CGUIButton& button, const RECT& rect,
                                   const CGUIPlayerButtonLister& listener);
// A slider whose value shows as value / the row's unitsPerValue of the
// user's unit (1000 ms a second, 10 steps a percent), from the row's
// valueOrigin on; one arrow key moves it by the row's step of that unit.
AccessibleControl MakeSliderAccess(const ControlRow& row, CGUISlider& slider, const RECT& rect);
// The time display as a label: "1:05 of 3:20".
AccessibleControl MakeTimeAccess(const CPlayerDigit& display, const RECT& rect);
// The movie rectangle as a graphic.
AccessibleControl MakeMovieAccess(const RECT& rect);
