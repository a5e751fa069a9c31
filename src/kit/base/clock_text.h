// A play time as people read it: "m:ss", or "h:mm:ss" from an hour on.
// Plain C++; any thread.
#pragma once

#include <string>

// Negative times read as 0:00.
std::string ClockText(long long ms);
