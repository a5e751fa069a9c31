// The graph's HTTP source (souphttpsrc) set up for radio and podcasts
// (GStreamer code; kit-internal):
// - it asks for the station's metadata (Icy-MetaData), which the graph's
//   ICY reader turns into title tags;
// - it gives up on a server that does not answer, or stops sending, within
//   the network time-out: 10 s, or BRAMBLE_NETWORK_TIMEOUT seconds (1 to
//   60) when that is set;
// - it follows redirects, at most 20 (the HTTP library's bound);
// - it takes the proxy the desktop sets (its settings, else the usual
//   http_proxy, https_proxy and no_proxy variables) through GIO rather than
//   its own reading of http_proxy, which knows no exceptions;
// - it checks TLS certificates against the system's store.
#pragma once

#include <gst/gst.h>

namespace graph {

constexpr int kDefaultNetworkTimeoutS = 10;

int NetworkTimeoutSeconds();

// Whether source is the HTTP source (playbin's source for http: and https:).
bool IsHttpSource(GstElement* source);
void ConfigureHttpSource(GstElement* source);

}  // namespace graph
