// When a lost stream is tried again, and when it is given up.
#include <gtest/gtest.h>

#include "kit/graph/reconnect_policy.h"

namespace {

using graph::ReconnectPolicy;

// Each wait is double the last, 15 s in all, and the fifth loss gives -1, which means give up.
// OnPlaying is not called between the losses, so nothing resets the count.
TEST(ReconnectPolicy, ALostStationIsTriedFourTimesWithGrowingWaits) {
  ReconnectPolicy policy;
  policy.OnPlaying(0);
  std::vector<int> waits;
  for (int i = 0; i < 5; ++i) waits.push_back(policy.OnLost(1000 + i, StreamProblem::kDropped, 200));
  EXPECT_EQ(waits, (std::vector<int>{1000, 2000, 4000, 8000, -1}));
}

TEST(ReconnectPolicy, PlayingSteadilyStartsTheCountAgain) {
  ReconnectPolicy policy;
  policy.OnPlaying(0);
  EXPECT_EQ(policy.OnLost(5000, StreamProblem::kStalled, 200), 1000);
  policy.OnPlaying(6000);  // back, but lost again soon: the count goes on
  // It played for only 4 s, from 6000 to 10000, so this is the second attempt and waits 2000.
  EXPECT_EQ(policy.OnLost(10000, StreamProblem::kDropped, 200), 2000);
  EXPECT_EQ(policy.Attempt(), 2);
  policy.OnPlaying(12000);
  // Lost after exactly kSteadyMs of playing: the limit itself already counts as steady, and the
  // waits start again at 1000.
  EXPECT_EQ(policy.OnLost(12000 + ReconnectPolicy::kSteadyMs, StreamProblem::kDropped, 200), 1000);
  EXPECT_EQ(policy.Attempt(), 1);
}

TEST(ReconnectPolicy, OnlyPassingTroubleOfAStreamThatPlayedIsRetried) {
  ReconnectPolicy never;
  // OnPlaying was never called, so even kUnreachable, which is retried in the table below, is
  // given up.
  EXPECT_EQ(never.OnLost(0, StreamProblem::kUnreachable, 0), -1);  // a wrong address is said at once

  struct Case {
    StreamProblem problem;
    int httpStatus;
    bool retried;
  };
  const Case cases[] = {
      {StreamProblem::kDropped, 200, true},         {StreamProblem::kStalled, 200, true},
      {StreamProblem::kUnreachable, 0, true},       {StreamProblem::kNoAnswer, 0, true},
      {StreamProblem::kHostUnknown, 0, true},       {StreamProblem::kHttpStatus, 503, true},
      {StreamProblem::kHttpStatus, 404, false},     {StreamProblem::kHttpStatus, 403, false},
      {StreamProblem::kCertificate, 0, false},      {StreamProblem::kTooManyRedirects, 302, false},
      {StreamProblem::kNotMedia, 200, false},
  };
  for (const Case& c : cases) {
    // Puts both values in one number: HTTP statuses stay below 1000, so the last three digits are
    // the status and the rest is the problem.
    SCOPED_TRACE(static_cast<int>(c.problem) * 1000 + c.httpStatus);
    ReconnectPolicy policy;
    policy.OnPlaying(0);
    // A retry shows as a positive wait, giving up as -1.
    EXPECT_EQ(policy.OnLost(100, c.problem, c.httpStatus) > 0, c.retried);
  }
}

}  // namespace
