// Where a movie's picture goes inside the movie rectangle: stretched to
// fit (keeping the aspect ratio on request), at its own size when it fits,
// or its top-left part when it is larger. Coordinates are relative to the
// rectangle's top-left corner.
#pragma once

#include "kit/base/rect.h"

struct MoviePlacement {
  RECT source;       // part of the frame that is drawn
  RECT destination;  // where it goes
  bool stretch = false;
};

MoviePlacement PlaceMovie(int videoW, int videoH, int targetW, int targetH, bool fit, bool keepAspect, bool center);
