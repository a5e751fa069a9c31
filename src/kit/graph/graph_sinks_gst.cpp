#include <gst/app/gstappsink.h>
#include <gst/video/video.h>

#include <cstdlib>
#include <string>

#include "kit/base/error_log.h"
#include "kit/base/user_notice.h"
#include "kit/text/translated_text.h"
#include "kit/graph/graph_sinks.h"
#include "kit/video/video_frame_sink.h"

namespace graph {
namespace {

// A device sink is usable when it opens (reaches READY): that is where a
// sound-server sink connects and a device sink opens its device.
bool DeviceSinkAnswers(const char* factory) {
  GstElement* sink = gst_element_factory_make(factory, nullptr);
  if (!sink) return false;
  GstStateChangeReturn result = gst_element_set_state(sink, GST_STATE_READY);
  gst_element_set_state(sink, GST_STATE_NULL);
  gst_object_unref(sink);
  return result == GST_STATE_CHANGE_SUCCESS;
}

// Kept once found: asking the sound server costs a connection each time.
// While there is none it is asked again at each open, so a sound server
// that starts later is used from the next file on.
const char* DeviceSinkFactory() {
  static const char* factory = nullptr;
  if (factory) return factory;
  for (const char* candidate : {"pulsesink", "alsasink"})
    if (DeviceSinkAnswers(candidate)) return factory = candidate;
  return nullptr;
}

GstElement* SinkFromDescription(const char* description) {
  GError* error = nullptr;
  GstElement* bin = gst_parse_bin_from_description(description, TRUE, &error);
  if (!bin) {
    CErrorLog::Out("graph: BRAMBLE_AUDIO_SINK \"%s\": %s", description, error ? error->message : "?");
    g_clear_error(&error);
  }
  return bin;
}

// The sink of an output's id ("factory:device"), when the device is there
// (a sound server's sink opens for any device name; only its stream fails).
GstElement* OutputSink(const std::string& output) {
  const std::size_t colon = output.find(':');
  if (colon == std::string::npos || ChooseAudioOutput(output, ListOutputs()).index < 0) return nullptr;
  GstElement* sink = gst_element_factory_make(output.substr(0, colon).c_str(), nullptr);
  if (!sink) return nullptr;
  bool opens = g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "device") != nullptr;
  if (opens) {
    g_object_set(sink, "device", output.c_str() + colon + 1, nullptr);
    opens = gst_element_set_state(sink, GST_STATE_READY) == GST_STATE_CHANGE_SUCCESS;
    gst_element_set_state(sink, GST_STATE_NULL);
  }
  if (!opens) gst_object_unref(gst_object_ref_sink(sink));
  return opens ? sink : nullptr;
}

GstElement* SilentRealTimeSink() {
  GstElement* sink = gst_element_factory_make("fakesink", nullptr);
  if (sink) g_object_set(sink, "sync", TRUE, nullptr);
  return sink;
}

void PutSample(GstSample* sample, IVideoFrameSink* video) {
  if (!sample) return;
  GstVideoInfo info;
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  GstCaps* caps = gst_sample_get_caps(sample);
  GstVideoFrame frame;
  if (buffer && caps && gst_video_info_from_caps(&info, caps) &&
      gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) {
    video->PutFrame(GST_VIDEO_FRAME_WIDTH(&frame), GST_VIDEO_FRAME_HEIGHT(&frame),
                    static_cast<const std::uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)),
                    GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0));
    gst_video_frame_unmap(&frame);
  }
  gst_sample_unref(sample);
}

GstFlowReturn OnPreroll(GstAppSink* sink, gpointer video) {
  PutSample(gst_app_sink_pull_preroll(sink), static_cast<IVideoFrameSink*>(video));
  return GST_FLOW_OK;
}

GstFlowReturn OnSample(GstAppSink* sink, gpointer video) {
  PutSample(gst_app_sink_pull_sample(sink), static_cast<IVideoFrameSink*>(video));
  return GST_FLOW_OK;
}

}  // namespace

GstElement* MakeAudioSink(const std::string& output) {
  if (const char* description = std::getenv("BRAMBLE_AUDIO_SINK"); description && *description)
    if (GstElement* sink = SinkFromDescription(description)) return sink;
  if (!output.empty()) {
    if (GstElement* sink = OutputSink(output)) return sink;
    user_notice::SayOnce("sound output " + output,
                         Translate("graph", "The chosen sound output is not there: Bramble plays through the default one."));
  }
  if (const char* factory = DeviceSinkFactory())
    if (GstElement* sink = gst_element_factory_make(factory, nullptr)) return sink;
  user_notice::SayOnce("no sound output",
                       Translate("graph", "No sound output was found: Bramble plays on without sound."));
  return SilentRealTimeSink();
}

bool HasOwnVolume(GstElement* sink) {
  return g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "volume");
}

GstElement* MakeVideoSink(IVideoFrameSink* video) {
  GstElement* bin = gst_bin_new(nullptr);
  GstElement* convert = gst_element_factory_make("videoconvert", nullptr);
  GstElement* appsink = gst_element_factory_make("appsink", nullptr);
  if (!bin || !convert || !appsink) {
    for (GstElement* e : {bin, convert, appsink})
      if (e) gst_object_unref(e);
    return nullptr;
  }
  GstCaps* caps = gst_caps_from_string("video/x-raw,format=BGRx");
  g_object_set(appsink, "caps", caps, "max-buffers", 1, "drop", TRUE, "sync", TRUE, "enable-last-sample", FALSE,
               nullptr);
  gst_caps_unref(caps);
  GstAppSinkCallbacks callbacks{};
  callbacks.new_preroll = OnPreroll;
  callbacks.new_sample = OnSample;
  gst_app_sink_set_callbacks(GST_APP_SINK(appsink), &callbacks, video, nullptr);
  gst_bin_add_many(GST_BIN(bin), convert, appsink, nullptr);
  gst_element_link(convert, appsink);
  GstPad* pad = gst_element_get_static_pad(convert, "sink");
  gst_element_add_pad(bin, gst_ghost_pad_new("sink", pad));
  gst_object_unref(pad);
  return bin;
}

GstCaps* NegotiatedCaps(GstElement* sink) {
  GstPad* pad = gst_element_get_static_pad(sink, "sink");
  if (!pad) return nullptr;
  GstCaps* caps = gst_pad_get_current_caps(pad);
  gst_object_unref(pad);
  return caps;
}

}  // namespace graph
