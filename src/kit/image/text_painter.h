// Painting a line of text into a surface, in a font of the desktop's: for
// skinned windows whose skin names a font rather than drawing its glyphs
// (a classic playlist editor's entries).
// UI thread only; nothing is painted before the application's GUI exists.
#pragma once

#include <cstdint>
#include <string>

#include "kit/surface/dib32.h"

struct TextLook {
  std::string family;  // a font family; the desktop's nearest when it has none of the name
  int pixelSize = 9;
  std::uint32_t colour = 0;  // 0xRRGGBB
  bool bold = false;
};

// How wide text (UTF-8) is in look, in pixels; 0 without the GUI.
int TextWidth(const std::string& text, const TextLook& look);

// Paints text into box of target, vertically centred, from the box's left
// edge (or ending at its right edge with alignRight); text wider than the
// box ends in "..." inside it. Only the text's own pixels change.
void PaintText(CDIB32& target, const RECT& box, const std::string& text, const TextLook& look, bool alignRight);
