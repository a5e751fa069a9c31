// Tells a graph that still works towards its first frame from one that has
// stalled. Stalled means no progress: no message from the graph and hardly
// any processor time used for a whole idle period. A large first picture
// can take seconds to decode without a message, busy all the while; the
// decoder builder that swallowed a demuxer's error waits idle for ever.
// Pure C++; times in milliseconds, from any monotonic clock.
#pragma once

namespace graph {

class PrerollWatch {
 public:
  // A check in which the process used less than this share of the time
  // since the last check is idle.
  static constexpr double kBusyShare = 0.05;

  PrerollWatch(int idleMs, long long nowMs, long long cpuMs);
  // A message arrived: progress.
  void OnMessage(long long nowMs, long long cpuMs);
  // No message for a while: true once the graph has made no progress for
  // the idle period.
  bool Stalled(long long nowMs, long long cpuMs);

 private:
  int idleMs_;
  long long progressMs_;  // when progress was last seen
  long long checkMs_;     // the last check, and the processor time then
  long long checkCpuMs_;
};

// The processor time this process has used, in milliseconds.
long long ProcessCpuMs();

}  // namespace graph
