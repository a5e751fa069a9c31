// GStreamer start-up, once per process.
#pragma once

namespace graph {
bool EnsureGstInitialised();  // false when GStreamer cannot start
// BRAMBLE_NO_GRAPH=1: the graph service behaves as if it were not there,
// so the fallback back ends can be reached on any machine.
bool DisabledByEnvironment();
}
