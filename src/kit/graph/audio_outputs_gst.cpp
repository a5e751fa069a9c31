// The module's answer behind ListAudioOutputs: GStreamer's device monitor
// on the audio sinks, each output's id made from the sink it makes and
// that sink's device.
#include <gst/gst.h>

#include "kit/graph/audio_outputs.h"
#include "kit/graph/graph_sinks.h"
#include "kit/graph/gst_init.h"
#include "kit/module/module.h"

namespace {

// Makes a throwaway sink only to read its factory name and device, which are joined as in
// "pulsesink:" plus the device. The id is empty when no sink can be made or it has no device to
// name, and ListOutputs then leaves that output out.
std::string IdOf(GstDevice* device) {
  GstElement* sink = gst_device_create_element(device, nullptr);
  if (!sink) return {};
  std::string id;
  GstElementFactory* factory = gst_element_get_factory(sink);
  gchar* name = nullptr;
  // The property is looked up first because reading one the sink's class lacks makes GLib log a
  // warning.
  if (factory && g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "device")) g_object_get(sink, "device", &name, nullptr);
  if (factory && name) id = std::string(gst_plugin_feature_get_name(factory)) + ":" + name;
  g_free(name);
  // A new element carries a floating reference; sinking it first makes this unref the one that
  // frees the sink.
  gst_object_unref(gst_object_ref_sink(sink));
  return id;
}

}  // namespace

std::vector<AudioOutput> graph::ListOutputs() {
  std::vector<AudioOutput> outputs;
  GstDeviceMonitor* monitor = gst_device_monitor_new();
  gst_device_monitor_add_filter(monitor, "Audio/Sink", nullptr);
  if (!gst_device_monitor_start(monitor)) {
    gst_object_unref(monitor);
    return outputs;
  }
  GList* devices = gst_device_monitor_get_devices(monitor);
  for (GList* item = devices; item; item = item->next) {
    GstDevice* device = GST_DEVICE(item->data);
    gchar* name = gst_device_get_display_name(device);
    std::string id = IdOf(device);
    if (!id.empty()) outputs.push_back({id, name ? name : id});
    g_free(name);
  }
  // The list and a reference to each device in it belong to the caller, so both are released here.
  g_list_free_full(devices, gst_object_unref);
  gst_device_monitor_stop(monitor);
  gst_object_unref(monitor);
  return outputs;
}

BRAMBLE_MODULE_ENTRY void bramble_list_audio_outputs(std::vector<AudioOutput>* outputs) {
  if (!graph::DisabledByEnvironment() && graph::EnsureGstInitialised()) *outputs = graph::ListOutputs();
}
