/*
 * Weighs processor time against wall time between calls, so a graph that is silent but busy keeps
 * pushing its stall deadline forward.
 */
#include "kit/graph/preroll_watch.h"

#include <time.h>

namespace graph {

PrerollWatch::PrerollWatch(int idleMs, long long nowMs, long long cpuMs)
    : idleMs_(idleMs), progressMs_(nowMs), checkMs_(nowMs), checkCpuMs_(cpuMs) {}

void PrerollWatch::OnMessage(long long nowMs, long long cpuMs) {
  progressMs_ = checkMs_ = nowMs;
  checkCpuMs_ = cpuMs;
}

bool PrerollWatch::Stalled(long long nowMs, long long cpuMs) {
  long long elapsed = nowMs - checkMs_;
  // With checks 200 ms apart, 10 ms of processor time is enough to count as progress.
  if (elapsed > 0 && cpuMs - checkCpuMs_ >= elapsed * kBusyShare) progressMs_ = nowMs;
  checkMs_ = nowMs;
  checkCpuMs_ = cpuMs;
  return nowMs - progressMs_ >= idleMs_;
}

long long ProcessCpuMs() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return static_cast<long long>(used.tv_sec) * 1000 + used.tv_nsec / 1000000;
}

}  // namespace graph
