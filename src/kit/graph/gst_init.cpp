#include "kit/graph/gst_init.h"

#include <gst/gst.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace graph {
namespace {
// MPEG audio decodes at well under half the processor time with mpg123
// than with the libav decoder that ties with it for first place.
void PreferLeanDecoders() {
  GstPluginFeature* mpg123 = gst_registry_find_feature(gst_registry_get(), "mpg123audiodec", GST_TYPE_ELEMENT_FACTORY);
  if (!mpg123) return;
  gst_plugin_feature_set_rank(mpg123, GST_RANK_PRIMARY + 1);
  gst_object_unref(mpg123);
}
}  // namespace

bool DisabledByEnvironment() {
  const char* value = std::getenv("BRAMBLE_NO_GRAPH");
  return value && std::strcmp(value, "1") == 0;
}

bool EnsureGstInitialised() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] {
    ok = gst_init_check(nullptr, nullptr, nullptr);
    if (ok) PreferLeanDecoders();
  });
  return ok;
}
}  // namespace graph
