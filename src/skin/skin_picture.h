// One frame of a skin's picture, as the player draws it in window mode and
// as its previews show it: the background with the corner picture, then
// each button in the state its rules and the mouse give it, the sliders
// and the time display, in the assembly's drawing order. The controls read
// the values they show (position, length, volume) from what they were
// last fed.
// FeedSkinControls gives the sliders and the time display a frame's values
// before it is drawn.
// The thread that owns the assembly.
#pragma once

#include "skin/gui_player_slider_lister.h"
#include "skin/skin_controls.h"

class CDIB32;
class CSkinAssembler;

void FeedSkinControls(const SkinControls& controls, const FrameValues& values);

void DrawSkinPicture(CSkinAssembler& skin, CDIB32* target);
