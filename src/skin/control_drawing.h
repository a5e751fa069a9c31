// One frame of a skin's controls, as each skinned window of the player
// draws it: the sliders and the time display take the frame's values,
// then the background, the buttons (each then given the image of its
// state, which shows in the next frame), the sliders, the time display and
// the ring around the control that has the keyboard focus.
// UI thread only.
#pragma once

#include "skin/gui_player_slider_lister.h"
#include "skin/skin_assembler.h"

void FeedSkinControls(const SkinControls& controls, const FrameValues& values);

// focus: the focused control's rectangle, or null for no ring.
void DrawSkinControls(const CSkinAssembler& skin, CDIB32* target, const RECT* focus);
