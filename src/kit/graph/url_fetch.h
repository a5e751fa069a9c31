// CUrlFetch: a small text read from the network, such as the playlist a
// radio directory hands out, with the graph's HTTP source (the same proxy,
// time-out, redirects and certificate checks as the streams it names).
// It reads at most maxBytes: a longer answer is refused, not cut, so that
// a stream mistaken for a list or an endless answer cannot fill memory.
// Starting returns at once; Poll, on the UI thread, says how far it came.
// GStreamer lives in the module "gstreamer": without it there is no fetch.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "kit/graph/stream_status.h"

class CUrlFetch {
 public:
  enum class State { kPending, kDone, kFailed, kTooLarge };

  virtual ~CUrlFetch() = default;
  // Never blocks.
  virtual State Poll() = 0;
  // What came, once done.
  virtual const std::string& Text() const = 0;
  // Why it failed (kHttpStatus with the status, kCertificate with the
  // certificate's problem, ...).
  virtual const StreamStatus& Status() const = 0;
};

// A fetch under way, or null (logged) when the module is missing.
std::unique_ptr<CUrlFetch> StartUrlFetch(const std::string& url, std::size_t maxBytes);
