// One frame of a skin's picture, as the player draws it in window mode and
// as its previews show it: the background with the corner picture, then
// each button in the state its rules and the mouse give it, the sliders
// and the time display, in the assembly's drawing order. The controls read
// the values they show (position, length, volume) from what they were
// last fed.
// The thread that owns the assembly.
#pragma once

class CDIB32;
class CSkinAssembler;

void DrawSkinPicture(CSkinAssembler& skin, CDIB32* target);
