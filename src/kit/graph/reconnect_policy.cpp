/*
 * Keeps two facts apart: whether the stream has ever played, which stays set and permits retries
 * at all, and since when it plays now, which decides whether the count of attempts starts over.
 */
#include "kit/graph/reconnect_policy.h"

namespace graph {

void ReconnectPolicy::OnPlaying(long long nowMs) {
  // A resume after rebuffering calls this again without a loss between; the first time stands, so
  // the 30 s run on.
  if (playingNow_) return;
  played_ = true;
  playingNow_ = true;
  playingSinceMs_ = nowMs;
}

int ReconnectPolicy::OnLost(long long nowMs, StreamProblem problem, int httpStatus) {
  const bool wasSteady = playingNow_ && nowMs - playingSinceMs_ >= kSteadyMs;
  playingNow_ = false;
  if (wasSteady) attempts_ = 0;
  if (!played_ || !IsPassing(problem, httpStatus) || attempts_ >= kAttempts) return -1;
  // The shift uses the count before it grows: 0 gives 1000 ms, 3 gives 8000 ms.
  return kFirstDelayMs << attempts_++;
}

bool ReconnectPolicy::IsPassing(StreamProblem problem, int httpStatus) {
  switch (problem) {
    case StreamProblem::kUnreachable:
    case StreamProblem::kHostUnknown:  // the network may be coming back
    case StreamProblem::kNoAnswer:
    case StreamProblem::kStalled:
    case StreamProblem::kDropped:
      return true;
    case StreamProblem::kHttpStatus:  // busy or down for a moment
      return httpStatus == 408 || httpStatus == 429 || httpStatus >= 500;
    default:
      return false;
  }
}

}  // namespace graph
