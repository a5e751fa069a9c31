// Where a window of a given size may stand: moved as little as needed to
// lie wholly on one screen (the one that holds the window's centre, else
// the first), its top-left corner on the screen when it is larger than
// it. Plain C++; any thread.
#pragma once

#include <vector>

#include "kit/base/rect.h"

namespace window_placement {

POINT KeepOnScreens(const RECT& window, const std::vector<RECT>& screens);

}  // namespace window_placement
