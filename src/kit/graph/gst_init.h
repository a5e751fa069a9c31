// GStreamer start-up, once per process.
#pragma once

namespace graph {
bool EnsureGstInitialised();  // false when GStreamer cannot start
}
