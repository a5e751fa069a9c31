// The module's answer behind CDirectShow: whether GStreamer starts and can
// build a playbin. The registry answers without loading the plugin, which
// an audio-only file never needs.
#include <gst/gst.h>

#include "kit/graph/gst_init.h"
#include "kit/module/module.h"

BRAMBLE_MODULE_ENTRY bool bramble_graph_available() {
  if (graph::DisabledByEnvironment() || !graph::EnsureGstInitialised()) return false;
  GstElementFactory* playbin = gst_element_factory_find("playbin");
  if (!playbin) return false;
  gst_object_unref(playbin);
  return true;
}
