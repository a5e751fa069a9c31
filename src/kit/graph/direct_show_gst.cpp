#include <gst/gst.h>

#include <atomic>

#include "kit/graph/direct_show.h"
#include "kit/graph/gst_init.h"

namespace {
std::atomic<bool> available{false};

bool CanBuildPlaybin() {
  if (!graph::EnsureGstInitialised()) return false;
  GstElement* playbin = gst_element_factory_make("playbin", nullptr);
  if (!playbin) return false;
  gst_object_unref(playbin);
  return true;
}
}  // namespace

CDirectShow::CDirectShow() { available = !graph::DisabledByEnvironment() && CanBuildPlaybin(); }

bool CDirectShow::IsAvailable() { return available; }
