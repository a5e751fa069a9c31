/*
 * Cuts milliseconds down to whole seconds, so 3599999 reads 59:59 and 3600000 reads 1:00:00; hours
 * grow without wrapping.
 */
#include "kit/base/clock_text.h"

#include <algorithm>
#include <cstdio>

std::string ClockText(long long ms) {
  const long long seconds = std::max(ms, 0LL) / 1000;
  char text[32];
  if (seconds >= 3600)
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  else
    std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
  return text;
}
