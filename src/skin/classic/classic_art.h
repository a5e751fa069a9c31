// Picture work of the classic importer: cutting pieces out of the skin's
// pictures, blank stand-ins for pieces a skin lacks, and the colours that
// would change meaning in a Bramble player.
#pragma once

#include <cstdint>

#include "kit/surface/dib32.h"
#include "skin/classic/classic_sprites.h"

namespace classic {

// The key colour of every picture the importer makes. Magenta lets the
// desktop show through a Bramble window, so no art may keep it (below).
inline constexpr std::uint32_t kKeyColour = 0xFF00FF;

bool Fits(const CDIB32& picture, const Area& area);
// The area of picture copied into into at at, when it fits picture.
void DrawArea(CDIB32& into, const CDIB32& picture, const Area& area, POINT at);
// The area of picture as a picture of its own (the area must fit).
CDIB32 Crop(const CDIB32& picture, const Area& area);
// A picture of the area's size in the key colour alone: drawn, it shows
// nothing.
CDIB32 Blank(const Area& area);
// The picture with its top-left pixel in the key colour, so that a part
// keyed from that pixel draws the rest of it.
CDIB32 KeyedCorner(CDIB32 picture);
// Pixels of exactly the key colour become a magenta one step darker.
void KeepVisible(CDIB32& picture);
// An arrow pointer, black on white, on the key colour, for a skin without
// a pointer of its own.
CDIB32 ArrowPointer();
// A picture with alpha as a keyed one: pixels less than half opaque become
// the key colour, the others opaque.
CDIB32 Keyed(const CDIB32& picture);

}  // namespace classic
