// The known key nearest to a misspelt one, for "did you mean" hints.
#pragma once

#include <string>
#include <string_view>

// The key of the layout grammar (part names included) that is at most two
// edits (a letter added, dropped, changed, or two neighbours swapped) from
// word, letter case aside; empty when none is that close.
std::string NearestKey(std::string_view word);
