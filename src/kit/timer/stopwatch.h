// CTimer: the kit's stopwatch, in milliseconds. It can be paused (the
// reading freezes) and reset (the reading restarts from 0 and runs).
// Readable from any thread; changed from one thread at a time.
#pragma once

#include <atomic>
#include <chrono>

class CTimer {
 public:
  CTimer() { Reset(); }

  void Reset();     // reading := 0, running
  void Pause();     // reading frozen
  void Restart();   // runs on from the frozen reading
  int Get() const;  // milliseconds

 private:
  using Clock = std::chrono::steady_clock;
  static long long NowMs();
  std::atomic<long long> startMs_{0};
  std::atomic<long long> frozenMs_{0};
  std::atomic<bool> paused_{false};
};
