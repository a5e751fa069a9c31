// Why the HTTP source could not reach a server. The source only says that
// it failed before any answer came; a connection of our own to the same
// host and port, through the same proxy and with the same certificate
// checks (GIO's, as the source uses), tells refused from unknown from
// silent, and which certificate check failed (GIO code; kit-internal).
// CheckConnection blocks for up to timeoutS; ConnectionCheckInBackground
// runs it in a thread of its own, which ends by itself when nobody waits
// for the answer any more.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "kit/graph/stream_status.h"

namespace graph {

struct ConnectionCheck {
  // kNoAnswer when a connection could be made: the server takes them but
  // did not answer the source.
  StreamProblem problem = StreamProblem::kNone;
  CertificateProblem certificate = CertificateProblem::kNone;
};

ConnectionCheck CheckConnection(const std::string& url, int timeoutS);

class ConnectionCheckInBackground {
 public:
  ConnectionCheckInBackground(const std::string& url, int timeoutS);
  // The answer once the check is done; never blocks.
  std::optional<ConnectionCheck> Result() const;

 private:
  struct Shared {
    mutable std::mutex mutex;
    std::optional<ConnectionCheck> result;
  };
  std::shared_ptr<Shared> shared_;
};

}  // namespace graph
