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
  // An element must be back in NULL before its last reference goes, even when opening it failed.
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
  // The order is the preference: alsasink is probed only when pulsesink does not open.
  for (const char* candidate : {"pulsesink", "alsasink"})
    if (DeviceSinkAnswers(candidate)) return factory = candidate;
  return nullptr;
}

GstElement* SinkFromDescription(const char* description) {
  GError* error = nullptr;
  // TRUE gives the bin ghost pads for its unlinked pads, so it can be linked like a single sink.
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
  // By default fakesink does not wait for the clock; without sync a file would rush through as
  // fast as it decodes.
  if (sink) g_object_set(sink, "sync", TRUE, nullptr);
  return sink;
}

// The movie's picture on its way to the video window: the capsfilter
// before the appsink holds the size the window shows it in, so that the
// graph's own thread converts and scales each frame and the window only
// draws it.
struct VideoPath {
  IVideoFrameSink* video;
  GstElement* sizeFilter;
  int width = -1;  // the size the filter asks for now; 0 x 0: the movie's own
  int height = -1;
};

GstCaps* FrameCaps(int width, int height) {
  GstCaps* caps = gst_caps_from_string("video/x-raw,format=BGRx");
  if (width > 0 && height > 0)
    gst_caps_set_simple(caps, "width", G_TYPE_INT, width, "height", G_TYPE_INT, height, "pixel-aspect-ratio",
                        GST_TYPE_FRACTION, 1, 1, nullptr);
  return caps;
}

// A new shown size takes effect from the next frame on (the scaler
// renegotiates); frames until then keep the size they had.
void FollowShownSize(VideoPath& path) {
  int width = 0, height = 0;
  path.video->GetShownSize(width, height);
  if (width == path.width && height == path.height) return;
  path.width = width;
  path.height = height;
  GstCaps* caps = FrameCaps(width, height);
  g_object_set(path.sizeFilter, "caps", caps, nullptr);
  gst_caps_unref(caps);
}

void PutSample(GstSample* sample, VideoPath& path) {
  if (!sample) return;
  GstVideoInfo info;
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  GstCaps* caps = gst_sample_get_caps(sample);
  GstVideoFrame frame;
  if (buffer && caps && gst_video_info_from_caps(&info, caps) &&
      gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) {
    path.video->PutFrame(GST_VIDEO_FRAME_WIDTH(&frame), GST_VIDEO_FRAME_HEIGHT(&frame),
                         static_cast<const std::uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)),
                         GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0));
    gst_video_frame_unmap(&frame);
  }
  gst_sample_unref(sample);
  FollowShownSize(path);
}

GstFlowReturn OnPreroll(GstAppSink* sink, gpointer path) {
  PutSample(gst_app_sink_pull_preroll(sink), *static_cast<VideoPath*>(path));
  return GST_FLOW_OK;
}

GstFlowReturn OnSample(GstAppSink* sink, gpointer path) {
  PutSample(gst_app_sink_pull_sample(sink), *static_cast<VideoPath*>(path));
  return GST_FLOW_OK;
}

void DeletePath(gpointer path) { delete static_cast<VideoPath*>(path); }

// The scaler fills the whole size asked for (the movie's layout has kept
// the aspect ratio already where the user wants it kept), taking the
// nearest pixel as the window's own drawing did: a small movie costs little.
void SetUpScaler(GstElement* scaler) {
  gst_util_set_object_arg(G_OBJECT(scaler), "method", "nearest-neighbour");
  g_object_set(scaler, "add-borders", FALSE, nullptr);
}

// Conversion and scaling in one element where GStreamer has it (1.22 on).
bool AddConverter(GstElement* bin, GstElement*& first, GstElement*& last) {
  if ((first = last = gst_element_factory_make("videoconvertscale", nullptr))) {
    SetUpScaler(last);
    return gst_bin_add(GST_BIN(bin), first);
  }
  first = gst_element_factory_make("videoconvert", nullptr);
  last = gst_element_factory_make("videoscale", nullptr);
  if (!first || !last) {
    for (GstElement* e : {first, last})
      if (e) gst_object_unref(e);
    return false;
  }
  SetUpScaler(last);
  gst_bin_add_many(GST_BIN(bin), first, last, nullptr);
  return gst_element_link(first, last);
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
  // Only the element itself is asked, not its children. A sink made from a description is a plain
  // bin without this property, so it reports false even if something inside has a volume.
  return g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "volume");
}

GstElement* MakeVideoSink(IVideoFrameSink* video) {
  GstElement* bin = gst_bin_new(nullptr);
  GstElement* filter = gst_element_factory_make("capsfilter", nullptr);
  GstElement* appsink = gst_element_factory_make("appsink", nullptr);
  GstElement *first = nullptr, *last = nullptr;
  if (!bin || !filter || !appsink || !AddConverter(bin, first, last)) {
    for (GstElement* e : {bin, filter, appsink})
      if (e) gst_object_unref(e);
    return nullptr;
  }
  // No frame waits in the sink: a late one is dropped, not queued.
  GstCaps* caps = FrameCaps(0, 0);
  g_object_set(filter, "caps", caps, nullptr);
  g_object_set(appsink, "caps", caps, "max-buffers", 1, "drop", TRUE, "sync", TRUE, "enable-last-sample", FALSE,
               nullptr);
  gst_caps_unref(caps);
  GstAppSinkCallbacks callbacks{};
  callbacks.new_preroll = OnPreroll;
  callbacks.new_sample = OnSample;
  gst_app_sink_set_callbacks(GST_APP_SINK(appsink), &callbacks, new VideoPath{video, filter}, DeletePath);
  gst_bin_add_many(GST_BIN(bin), filter, appsink, nullptr);
  gst_element_link_many(last, filter, appsink, nullptr);
  GstPad* pad = gst_element_get_static_pad(first, "sink");
  gst_element_add_pad(bin, gst_ghost_pad_new("sink", pad));
  gst_object_unref(pad);
  return bin;
}

GstCaps* NegotiatedCaps(GstElement* sink) {
  GstPad* pad = gst_element_get_static_pad(sink, "sink");
  if (!pad) return nullptr;
  // Null until caps have been negotiated, so the answer is useful only after preroll.
  GstCaps* caps = gst_pad_get_current_caps(pad);
  gst_object_unref(pad);
  return caps;
}

}  // namespace graph
