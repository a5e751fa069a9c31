// What assistive technology learns of each skin control (IAccessibleControl),
// read from the control's own state: a button's disabled flag and, for
// Mute, whether it is muted; a slider's value, maximum and lock; the time
// display's position and length; the movie rectangle. Pressing a button
// does what a click does; setting a slider does what the end of a drag
// does. Names are English here and read in the user's language
// (translation context PlayerControls).
#pragma once

#include <memory>

#include "kit/accessible/accessible_controls.h"
#include "kit/gui/gui_button.h"
#include "skin/button_listeners.h"
#include "skin/gui_slider.h"
#include "skin/player_digit.h"

using AccessibleControl = std::unique_ptr<IAccessibleControl>;

// A push button; listener is the button's.
AccessibleControl MakeButtonAccess(const char* name, CGUIButton& button, const RECT& rect,
                                   const CGUIPlayerButtonLister& listener);
// Mute: a toggle button, on while muted.
AccessibleControl MakeButtonAccess(const char* name, CGUIButton& button, const RECT& rect,
                                   const CMuteButtonEventListener& listener);
// A slider whose value shows as value / unitsPerStep of the user's unit
// (1000 ms a second, 10 steps a percent); one arrow key moves it by step
// of that unit.
AccessibleControl MakeSliderAccess(const char* name, CGUISlider& slider, const RECT& rect, double unitsPerValue,
                                   double step);
// The time display as a label: "1:05 of 3:20".
AccessibleControl MakeTimeAccess(const CPlayerDigit& display, const RECT& rect);
// The movie rectangle as a graphic.
AccessibleControl MakeMovieAccess(const RECT& rect);
