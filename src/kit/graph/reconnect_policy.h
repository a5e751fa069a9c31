// When a stream that played is lost (the server closed it, data stopped
// coming, the server went away for a moment), the graph tries again a few
// times, waiting longer before each attempt: 1, 2, 4 and 8 seconds. A
// stream that then plays steadily for a while starts the count again, so a
// station that drops once an hour is never given up. A stream that never
// played is not retried: the user hears at once what is wrong with it.
// Plain C++; times in milliseconds from any monotonic clock.
#pragma once

#include "kit/graph/stream_status.h"

namespace graph {

class ReconnectPolicy {
 public:
  static constexpr int kAttempts = 4;
  static constexpr int kFirstDelayMs = 1000;
  static constexpr long long kSteadyMs = 30000;

  // The stream plays (again) from nowMs.
  void OnPlaying(long long nowMs);
  // The stream was lost at nowMs for this reason: the wait before the next
  // attempt, or -1 when there is none (given up, or not worth trying).
  int OnLost(long long nowMs, StreamProblem problem, int httpStatus);
  // The attempt that the last OnLost announced: 1, 2, ...
  int Attempt() const { return attempts_; }

  // Whether trying again may help: the network or the server's moment,
  // not a wrong address, a refusal or a certificate.
  static bool IsPassing(StreamProblem problem, int httpStatus);

 private:
  bool played_ = false;
  long long playingSinceMs_ = 0;
  bool playingNow_ = false;
  int attempts_ = 0;
};

}  // namespace graph
