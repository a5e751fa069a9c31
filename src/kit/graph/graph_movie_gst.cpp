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
#include <mutex>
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
// False, with the branch freed, when one of its elements is missing.
bool JoinBranch(GstElement* pipeline, GstPad* stream, const std::vector<GstElement*>& branch) {
  bool complete = true;
  for (GstElement* element : branch) complete = complete && element;
  if (!complete) {
    for (GstElement* element : branch)
      if (element) gst_object_unref(gst_object_ref_sink(element));
    return false;
  }
  for (GstElement* element : branch) gst_bin_add(GST_BIN(pipeline), element);
  for (size_t i = 1; i < branch.size(); ++i)
    if (!gst_element_link(branch[i - 1], branch[i])) return false;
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
  if (!pipeline || !decoder || !videoSink) {
    if (decoder) gst_object_unref(gst_object_ref_sink(decoder));
    return -1;
  }
  gst_object_ref_sink(videoSink);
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
    if (impl->movieStreams.audio == 1 && !JoinBranch(impl->pipeline, stream, impl->MakeMovieSound()))
      CErrorLog::Out("graph: the sound does not reach its sink");
  }
}

std::vector<GstElement*> CGstGraph::Impl::MakeMovieSound() {
  outputFormat = gst_element_factory_make("capsfilter", nullptr);
  std::vector<GstElement*> branch{gst_element_factory_make("audioconvert", nullptr),
                                  gst_element_factory_make("audioresample", nullptr), outputFormat};
  {
    std::lock_guard<std::mutex> hold(*stagesLock);
    if (options.equalizer.enabled && (equalizer = MakeEqualizer())) {
      SetBandsLocked();
      branch.push_back(equalizer);
    }
    if (WantsBalance() && (balanceStage = MakeBalance())) {
      SetBalanceLocked();
      branch.push_back(balanceStage);
    }
  }
  volumeControl = graph::HasOwnVolume(audioSink) ? audioSink : gst_element_factory_make("volume", nullptr);
  if (volumeControl != audioSink) branch.push_back(volumeControl);
  branch.push_back(audioSink);
  stagesEnd = volumeControl;
  return branch;
}
