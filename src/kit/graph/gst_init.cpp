#include "kit/graph/gst_init.h"

#include <gst/gst.h>

#include <mutex>

namespace graph {
bool EnsureGstInitialised() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] { ok = gst_init_check(nullptr, nullptr, nullptr); });
  return ok;
}
}  // namespace graph
