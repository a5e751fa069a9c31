// The graph of an audio-only file: the feed's app source, the MPEG audio
// parser and decoder when the feed gives frames, the converters, the
// output format held once the first track set it, the optional stages
// (graph_stages_gst.cpp), a volume stage when the sink has no volume of
// its own, the sink. One streaming
// thread carries every buffer from the source to the sink: no queue hands
// them over, and there are no picture or text branches to wait for.
//
// The decoder gives a buffer per MPEG frame (26 ms at 44.1 kHz); joined
// into buffers of 100 ms, every stage after it and the sink handle a
// quarter as many, and the streaming thread wakes a quarter as often. (The
// kit's own samples come in blocks of about that size already.)
#include <initializer_list>
#include <mutex>
#include <vector>

#include "kit/base/error_log.h"
#include "kit/graph/graph_impl.h"
#include "kit/graph/graph_sinks.h"

namespace {

// Joins decoded buffers into longer ones; null (and nothing joined) when
// the element is not installed.
GstElement* MakeJoiner() {
  GstElement* joiner = gst_element_factory_make("audiobuffersplit", nullptr);
  if (joiner) gst_util_set_object_arg(G_OBJECT(joiner), "output-buffer-duration", "1/10");
  return joiner;
}

// The leanest MPEG audio decoder there is (see gst_init.cpp).
GstElement* MakeMpegAudioDecoder() {
  for (const char* factory : {"mpg123audiodec", "avdec_mp3"})
    if (GstElement* decoder = gst_element_factory_make(factory, nullptr)) return decoder;
  CErrorLog::Out("graph: a stream has no decoder");
  return nullptr;
}

}  // namespace

bool graph::AddChain(GstElement* pipeline, const std::vector<GstElement*>& chain) {
  bool complete = true;
  for (GstElement* element : chain) complete = complete && element;
  if (!complete) {
    for (GstElement* element : chain)
      if (element) gst_object_unref(gst_object_ref_sink(element));
    return false;
  }
  for (GstElement* element : chain) gst_bin_add(GST_BIN(pipeline), element);
  for (size_t i = 1; i < chain.size(); ++i)
    if (!gst_element_link(chain[i - 1], chain[i])) return false;
  return true;
}

int CGstGraph::Impl::BuildAudioGraph() {
  pipeline = gst_pipeline_new(nullptr);
  GstElement* source = gst_element_factory_make("appsrc", nullptr);
  if (!pipeline || !source) {
    if (source) gst_object_unref(gst_object_ref_sink(source));
    return -1;
  }
  feed->Attach(source);
  std::vector<GstElement*> chain{source};
  if (audioGraph == AudioGraph::kMpegAudio) {
    chain.push_back(gst_element_factory_make("mpegaudioparse", nullptr));
    chain.push_back(MakeMpegAudioDecoder());
    if (GstElement* joiner = MakeJoiner()) chain.push_back(joiner);
  }
  for (GstElement* element : MakeSoundEnd()) chain.push_back(element);
  return graph::AddChain(pipeline, chain) ? 0 : -1;
}

std::vector<GstElement*> CGstGraph::Impl::MakeSoundEnd() {
  outputFormat = gst_element_factory_make("capsfilter", nullptr);
  std::vector<GstElement*> chain{gst_element_factory_make("audioconvert", nullptr),
                                 gst_element_factory_make("audioresample", nullptr), outputFormat};
  std::lock_guard<std::mutex> hold(*stagesLock);
  if (options.equalizer.enabled && (equalizer = MakeEqualizer())) {
    SetBandsLocked();
    chain.push_back(equalizer);
  }
  if (WantsBalance() && (balanceStage = MakeBalance())) {
    SetBalanceLocked();
    chain.push_back(balanceStage);
  }
  volumeControl = graph::HasOwnVolume(audioSink) ? audioSink : gst_element_factory_make("volume", nullptr);
  if (volumeControl != audioSink) chain.push_back(volumeControl);
  chain.push_back(audioSink);
  stagesEnd = volumeControl;
  return chain;
}

// The sink keeps the format it opened with: a later track of another rate
// or channel count is converted to it, so the sink is never opened anew
// between tracks (which would leave a gap).
void CGstGraph::Impl::HoldOutputFormat() {
  if (!outputFormat) return;
  GstPad* pad = gst_element_get_static_pad(outputFormat, "src");
  GstCaps* caps = gst_pad_get_current_caps(pad);
  gst_object_unref(pad);
  if (!caps) return;
  g_object_set(outputFormat, "caps", caps, nullptr);
  gst_caps_unref(caps);
}
