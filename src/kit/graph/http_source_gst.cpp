/*
 * Prepares playbin's HTTP source with the options the stream needs and leaves other kinds of
 * source as they are.
 */
#include <cstdlib>
#include <cstring>

#include "kit/graph/http_source.h"

namespace graph {

namespace {
constexpr int kMaxNetworkTimeoutS = 60;
}  // namespace

int NetworkTimeoutSeconds() {
  const char* value = std::getenv("BRAMBLE_NETWORK_TIMEOUT");
  if (!value || !*value) return kDefaultNetworkTimeoutS;
  char* end = nullptr;
  const long seconds = std::strtol(value, &end, 10);
  // The whole text must be a number in range: "30" gives 30, while "30s", "0" and "61" give the
  // default of 10 instead of the nearest bound.
  if (*end != '\0' || seconds < 1 || seconds > kMaxNetworkTimeoutS) return kDefaultNetworkTimeoutS;
  return static_cast<int>(seconds);
}

bool IsHttpSource(GstElement* source) {
  GstElementFactory* factory = source ? gst_element_get_factory(source) : nullptr;
  return factory && std::strcmp(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory)), "souphttpsrc") == 0;
}

void ConfigureHttpSource(GstElement* source) {
  if (!IsHttpSource(source)) return;
  // The values travel as varargs, so the cast has to match the property's guint type.
  g_object_set(source, "iradio-mode", TRUE, "timeout", static_cast<guint>(NetworkTimeoutSeconds()),
               "automatic-redirect", TRUE, "proxy", "", "user-agent", "Bramble/" BRAMBLE_VERSION, nullptr);
}

}  // namespace graph
