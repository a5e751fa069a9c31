// The kit's error log. Diagnostics of every subsystem go here; by default
// they are discarded. BRAMBLE_LOG=stderr writes them to standard error,
// BRAMBLE_LOG=FILE appends them to that file.
#pragma once

class CErrorLog {
 public:
  // printf-style; one line per call (a line end is added).
  static void Out(const char* format, ...) __attribute__((format(printf, 1, 2)));
  // Whether messages go anywhere: diagnostics that cost work to gather
  // are gathered only then.
  static bool IsEnabled();
};
