#include <gst/gst.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "kit/graph/direct_show.h"
#include "kit/graph/gst_init.h"

namespace {
std::atomic<bool> available{false};

bool DisabledByEnvironment() {
  const char* value = std::getenv("BRAMBLE_NO_GRAPH");
  return value && std::strcmp(value, "1") == 0;
}

bool CanBuildPlaybin() {
  if (!graph::EnsureGstInitialised()) return false;
  GstElement* playbin = gst_element_factory_make("playbin", nullptr);
  if (!playbin) return false;
  gst_object_unref(playbin);
  return true;
}
}  // namespace

CDirectShow::CDirectShow() { available = !DisabledByEnvironment() && CanBuildPlaybin(); }

bool CDirectShow::IsAvailable() { return available; }
