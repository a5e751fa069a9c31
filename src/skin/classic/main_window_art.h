// The main window's background as a classic player shows it stopped with
// nothing open: main.bmp at the window's size, and over it every piece
// that Bramble draws no control for yet, in its resting look: the title
// bar (focused) with its menu, minimise and shade buttons, the column of
// small buttons and the visualiser's box in the skin's colours. Pieces go where skin.hints puts them; the
// hints may hide the small buttons ("Menurow") and the visualiser ("Vis").
#pragma once

#include "kit/surface/dib32.h"
#include "skin/classic/classic_skin.h"
#include "skin/classic/classic_sprites.h"

namespace classic {

CDIB32 PaintMainBackground(const ClassicSkin& skin);

// Where skin.hints puts a piece, fallback without a hint.
POINT HintedPlace(const ClassicSkin& skin, const char* hint, POINT fallback);

// The thumb's travel along a slider's bar: its left edge runs over this
// many pixels (fewer for volume than the bar allows, as the peers draw it).
int ThumbTravel(const SliderSprite& slider);
// How far below the bar's top the thumb lies.
int ThumbTop(const SliderSprite& slider);

}  // namespace classic
