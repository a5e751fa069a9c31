// The order in which people read a skin's controls: rows from the top,
// each row from the left. A row starts with the topmost control not yet
// placed and takes the next ones whose centres lie above its bottom, so
// buttons on one line stay together even when their tops differ.
#pragma once

#include <vector>

#include "skin/control_access.h"

void SortInReadingOrder(std::vector<AccessibleControl>& controls);
