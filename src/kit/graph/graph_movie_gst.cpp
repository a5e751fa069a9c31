// The graph of a local file that playbin would otherwise get: the decoder
// bin (its source, demuxer, a queue per stream and the decoders), and for
// the first picture and the first sound stream it finds, their branches:
// the video sink (which converts and scales), and the sound's converters,
// held output format, optional stages (graph_stages_gst.cpp), a volume
// stage when the sink has none, and the sink. The decoder bin's queues
// already hand each stream to a thread of its own, so unlike playbin's
// sink stage no second queue per stream follows them: each decoder's
// thread carries its buffers on to the sink. A branch joins the graph only
// when its stream appears, so a file without sound or picture prerolls.
#include <cstring>
#include <vector>

#include "kit/base/error_log.h"
#include "kit/graph/graph_decoder_threads.h"
#include "kit/graph/graph_impl.h"
#include "kit/graph/graph_sinks.h"

namespace {

bool HasMediaType(GstPad* pad, const char* type) {
  GstCaps* caps = gst_pad_get_current_caps(pad);
  if (!caps) caps = gst_pad_query_caps(pad, nullptr);
  const GstStructure* s = caps && !gst_caps_is_empty(caps) ? gst_caps_get_structure(caps, 0) : nullptr;
  const bool matches = s && std::strcmp(gst_structure_get_name(s), type) == 0;
  if (caps) gst_caps_unref(caps);
  return matches;
}

// Adds the branch to the graph and links the stream to its head; the
// sink's end is started first, so nothing reaches an element still stopped.
bool JoinBranch(GstElement* pipeline, GstPad* stream, const std::vector<GstElement*>& branch) {
  if (!graph::AddChain(pipeline, branch)) return false;
  for (auto element = branch.rbegin(); element != branch.rend(); ++element) gst_element_sync_state_with_parent(*element);
  GstPad* head = gst_element_get_static_pad(branch.front(), "sink");
  const bool linked = head && gst_pad_link(stream, head) == GST_PAD_LINK_OK;
  if (head) gst_object_unref(head);
  return linked;
}

}  // namespace

int CGstGraph::Impl::BuildMovieGraph(const std::string& uri, IVideoFrameSink* video) {
  movieGraph = true;
  pipeline = gst_pipeline_new(nullptr);
  GstElement* decoder = gst_element_factory_make("uridecodebin", nullptr);
  videoSink = graph::MakeVideoSink(video);
  if (videoSink) gst_object_ref_sink(videoSink);
  if (!pipeline || !decoder || !videoSink) {
    if (decoder) gst_object_unref(gst_object_ref_sink(decoder));
    return -1;
  }
  g_object_set(decoder, "uri", uri.c_str(), nullptr);
  gst_bin_add(GST_BIN(pipeline), decoder);
  g_signal_connect(decoder, "pad-added", G_CALLBACK(OnMovieStream), this);
  graph::SetDecoderThreadsBySizeIn(pipeline);
  return 0;
}

// On a streaming thread, while the graph prerolls (the owner waits).
// Further streams of a kind, and text, stay unlinked.
void CGstGraph::Impl::OnMovieStream(GstElement*, GstPad* stream, gpointer self) {
  auto* impl = static_cast<Impl*>(self);
  if (HasMediaType(stream, "video/x-raw")) {
    ++impl->movieStreams.video;
    if (impl->movieStreams.video == 1 && !JoinBranch(impl->pipeline, stream, {impl->videoSink}))
      CErrorLog::Out("graph: the picture does not reach its sink");
  } else if (HasMediaType(stream, "audio/x-raw")) {
    ++impl->movieStreams.audio;
    if (impl->movieStreams.audio == 1 && !JoinBranch(impl->pipeline, stream, impl->MakeSoundEnd()))
      CErrorLog::Out("graph: the sound does not reach its sink");
  }
}
