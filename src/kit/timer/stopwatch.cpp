/*
 * Measures milliseconds from a start point on the steady clock, so changes to the system time do
 * not disturb the reading.
 */
#include "kit/timer/stopwatch.h"

long long CTimer::NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

void CTimer::Reset() {
  paused_ = false;
  startMs_ = NowMs();
}

void CTimer::Pause() {
  if (paused_) return;
  frozenMs_ = NowMs() - startMs_;
  paused_ = true;
}

void CTimer::Restart() {
  if (!paused_) return;
  // Shifts the start so the pause does not count: frozen at 300, resumed at clock 5000, it becomes
  // 4700.
  startMs_ = NowMs() - frozenMs_;
  paused_ = false;
}

int CTimer::Get() const {
  return static_cast<int>(paused_ ? frozenMs_.load() : NowMs() - startMs_);
}
