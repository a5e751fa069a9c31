// CGstGraph: the equalizer stage. Ten peaking bands of GStreamer's
// equalizer after the held output format of the audio graph (one of its
// optional stages, graph_stages_gst.cpp), in playbin's audio filter for
// the rest; its preamp goes to the volume stage. Off, the stage leaves the
// audio graph; playbin takes the change with the next file. And what the
// graph's stages are, for the log and the tests.
#include <gst/gst.h>

#include <mutex>
#include <utility>

#include "kit/base/error_log.h"
#include "kit/graph/graph_impl.h"

namespace {

// Each band reaches halfway to its neighbours.
double BandwidthOf(size_t band) {
  const auto& f = kEqualizerFrequencies;
  if (band == 0) return f[1] - f[0];
  if (band + 1 == f.size()) return f[band] - f[band - 1];
  return (f[band + 1] - f[band - 1]) / 2;
}

}  // namespace

// playbin's audio filter gets what its decoder gives: converted first to
// what the equalizer takes.
GstElement* CGstGraph::Impl::MakePlaybinEqualizer() {
  GstElement* made = MakeEqualizer();
  GstElement* convert = gst_element_factory_make("audioconvert", nullptr);
  GstElement* bin = gst_bin_new(nullptr);
  if (!made || !convert || !bin) {
    for (GstElement* e : {made, convert, bin})
      if (e) gst_object_unref(gst_object_ref_sink(e));
    return nullptr;
  }
  gst_bin_add_many(GST_BIN(bin), convert, made, nullptr);
  gst_element_link(convert, made);
  for (auto [element, name] : {std::pair{convert, "sink"}, std::pair{made, "src"}}) {
    GstPad* pad = gst_element_get_static_pad(element, name);
    gst_element_add_pad(bin, gst_ghost_pad_new(name, pad));
    gst_object_unref(pad);
  }
  equalizer = made;
  return bin;
}

GstElement* CGstGraph::Impl::MakeEqualizer() {
  GstElement* made = gst_element_factory_make("equalizer-nbands", nullptr);
  if (!made) {
    CErrorLog::Out("graph: no equalizer element");
    return nullptr;
  }
  g_object_set(made, "num-bands", kEqualizerBands, nullptr);
  return made;
}

void CGstGraph::Impl::SetBands() {
  std::lock_guard<std::mutex> hold(*stagesLock);
  SetBandsLocked();
}

// Off (until the stage leaves a playbin with its next file) the bands are flat.
void CGstGraph::Impl::SetBandsLocked() {
  if (!equalizer) return;
  for (size_t band = 0; band < kEqualizerFrequencies.size(); ++band) {
    GObject* child = gst_child_proxy_get_child_by_index(GST_CHILD_PROXY(equalizer), static_cast<guint>(band));
    if (!child) continue;
    g_object_set(child, "freq", kEqualizerFrequencies[band], "bandwidth", BandwidthOf(band), "gain",
                 options.equalizer.enabled ? options.equalizer.bandsDb[band] : 0.0, "type", 0, nullptr);
    g_object_unref(child);
  }
}

std::string CGstGraph::DescribeStages() const {
  if (!impl_->pipeline) return {};
  if (impl_->audioGraph == AudioGraph::kNone && !impl_->movieGraph) return "playbin";
  std::string stages;
  GstIterator* elements = gst_bin_iterate_sorted(GST_BIN(impl_->pipeline));  // the sinks first
  GValue item = G_VALUE_INIT;
  while (gst_iterator_next(elements, &item) == GST_ITERATOR_OK) {
    GstElementFactory* factory = gst_element_get_factory(GST_ELEMENT(g_value_get_object(&item)));
    std::string name = factory ? gst_plugin_feature_get_name(factory) : "bin";
    stages = stages.empty() ? name : name + " " + stages;
    g_value_reset(&item);
  }
  g_value_unset(&item);
  gst_iterator_free(elements);
  return stages;
}
