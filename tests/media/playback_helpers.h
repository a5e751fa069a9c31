// Small helpers for tests that play media in real time.
#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "kit/sound/sound_base.h"
#include "support/scoped_environment.h"

namespace playback {

inline void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Polls until the condition holds or the time is up; true when it held.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    SleepMs(10);
  }
  return condition();
}

}  // namespace playback
