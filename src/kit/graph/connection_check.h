// Why the HTTP source could not reach a server. The source only says that
// it failed before any answer came; a connection of our own to the same
// host and port, through the same proxy and with the same certificate
// checks (GIO's, as the source uses), tells refused from unknown from
// silent, and which certificate check failed (GIO code; kit-internal).
// Blocks for up to timeoutS: call it off the UI thread.
#pragma once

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

}  // namespace graph
