// The present's first step: the back buffer goes to the screen plane, and
// pixels of exactly the key colour (alpha aside) are not drawn: the
// window's background (black) stands in their place, so a child window
// beneath them (the video window) is all that shows there.
#pragma once

#include <cstdint>

#include "kit/base/rect.h"

class CDIB32;

namespace keyed_copy {

constexpr std::uint32_t kRgbMask = 0x00FFFFFF;

// Copies the area of src to dst (same size) and returns a rectangle that
// holds every dst pixel that changed (its left and right edges rounded out
// to 16 pixels from the area's left); empty when none did or the sizes
// differ. keyed false: every pixel is copied as it is.
RECT CopyKeyed(const CDIB32& src, CDIB32& dst, const RECT& area, bool keyed, std::uint32_t key,
               std::uint32_t background);

}  // namespace keyed_copy
