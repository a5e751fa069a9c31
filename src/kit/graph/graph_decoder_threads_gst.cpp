/*
 * Connects to a signal that reports each new element, puts a probe on the sink pad of those that
 * qualify, and sets their thread count from the first caps event. The setters only connect the
 * signal, so they must run before the decoders are created.
 */
#include "kit/graph/graph_decoder_threads.h"

#include <cstring>

namespace graph {
namespace {

// The first caps of the stream name the picture's size; the decoder opens
// only after they have passed this probe.
GstPadProbeReturn OnDecoderEvent(GstPad*, GstPadProbeInfo* info, gpointer decoder) {
  GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
  // Events ahead of the caps, such as stream-start, pass through and leave the probe waiting.
  if (GST_EVENT_TYPE(event) != GST_EVENT_CAPS) return GST_PAD_PROBE_OK;
  GstCaps* caps = nullptr;
  gst_event_parse_caps(event, &caps);
  gint width = 0, height = 0;
  const GstStructure* s = caps ? gst_caps_get_structure(caps, 0) : nullptr;
  if (s && gst_structure_get_int(s, "width", &width) && gst_structure_get_int(s, "height", &height))
    g_object_set(decoder, "max-threads", DecoderThreadsFor(width, height), nullptr);
  // Removed even when the caps carry no size: max-threads then keeps its value, and later caps
  // don't change it.
  return GST_PAD_PROBE_REMOVE;
}

void OnElementSetup(GstElement*, GstElement* element, gpointer) {
  GstElementFactory* factory = gst_element_get_factory(element);
  const char* name = factory ? GST_OBJECT_NAME(factory) : nullptr;
  if (!name || std::strncmp(name, "avdec_", 6) != 0) return;
  // The prefix fits audio decoders too, and setting a property an element lacks would log a
  // warning.
  if (!g_object_class_find_property(G_OBJECT_GET_CLASS(element), "max-threads")) return;
  GstPad* sink = gst_element_get_static_pad(element, "sink");
  if (!sink) return;
  gst_pad_add_probe(sink, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, OnDecoderEvent, element, nullptr);
  gst_object_unref(sink);
}

void OnDeepElementAdded(GstBin*, GstBin*, GstElement* element, gpointer) { OnElementSetup(nullptr, element, nullptr); }

}  // namespace

int DecoderThreadsFor(int width, int height) {
  // Widened before multiplying, so large sizes can't overflow int. The area counts, not the sides:
  // 320 x 960 is 307200, which gives 1.
  const long long pixels = static_cast<long long>(width) * height;
  if (pixels <= 640 * 480) return 1;
  return pixels <= 1280 * 720 ? 2 : 0;
}

void SetDecoderThreadsBySize(GstElement* playbin) {
  g_signal_connect(playbin, "element-setup", G_CALLBACK(OnElementSetup), nullptr);
}

void SetDecoderThreadsBySizeIn(GstElement* bin) {
  g_signal_connect(bin, "deep-element-added", G_CALLBACK(OnDeepElementAdded), nullptr);
}

}  // namespace graph
