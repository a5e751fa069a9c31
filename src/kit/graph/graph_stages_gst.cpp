// CGstGraph: the audio graph's optional stages, between its held output
// format and the volume stage (or the sink): the equalizer when it is on,
// the balance when it is off centre. A stage that is not wanted is not in
// the graph; while a file plays they are taken out or put in at a moment
// no buffer passes the output format.
#include <gst/gst.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "kit/base/error_log.h"
#include "kit/graph/graph_impl.h"

namespace {

// Puts a wanted stage in (made and added) or an unwanted one out (stopped
// and removed); the graph is unlinked around the stages meanwhile.
void Want(GstElement* pipeline, GstElement*& stage, bool wanted, GstElement* (*make)()) {
  if (stage && !wanted) {
    gst_element_set_state(stage, GST_STATE_NULL);
    gst_bin_remove(GST_BIN(pipeline), stage);
    stage = nullptr;
  } else if (!stage && wanted && (stage = make())) {
    gst_bin_add(GST_BIN(pipeline), stage);
  }
}

}  // namespace

GstElement* CGstGraph::Impl::MakeBalance() {
  GstElement* made = gst_element_factory_make("audiopanorama", nullptr);
  if (made)
    gst_util_set_object_arg(G_OBJECT(made), "method", "simple");  // a balance: one side softer
  else
    CErrorLog::Out("graph: no balance element");
  return made;
}

bool CGstGraph::Impl::WantsBalance() const { return balance != 0; }

std::vector<GstElement*> CGstGraph::Impl::StageChain() const {
  std::vector<GstElement*> chain{outputFormat};
  for (GstElement* stage : {equalizer, balanceStage})
    if (stage) chain.push_back(stage);
  chain.push_back(stagesEnd);
  return chain;
}

GstPadProbeReturn CGstGraph::Impl::OnIdle(GstPad*, GstPadProbeInfo*, gpointer self) {
  auto* impl = static_cast<Impl*>(self);
  std::lock_guard<std::mutex> hold(*impl->stagesLock);
  std::vector<GstElement*> chain = impl->StageChain();
  for (size_t i = 1; i < chain.size(); ++i) gst_element_unlink(chain[i - 1], chain[i]);
  Want(impl->pipeline, impl->equalizer, impl->options.equalizer.enabled, MakeEqualizer);
  Want(impl->pipeline, impl->balanceStage, impl->WantsBalance(), MakeBalance);
  impl->SetBandsLocked();
  impl->SetBalanceLocked();
  chain = impl->StageChain();
  for (size_t i = 1; i < chain.size(); ++i) {
    gst_element_link(chain[i - 1], chain[i]);
    if (i + 1 < chain.size()) gst_element_sync_state_with_parent(chain[i]);
  }
  return GST_PAD_PROBE_REMOVE;
}

void CGstGraph::Impl::PlaceStages() {
  SetBands();
  {
    std::lock_guard<std::mutex> hold(*stagesLock);
    SetBalanceLocked();
  }
  ApplyVolume();
  const bool placed = (equalizer != nullptr) == options.equalizer.enabled && (balanceStage != nullptr) == WantsBalance();
  if (!outputFormat || !stagesEnd || placed) return;
  GstPad* pad = gst_element_get_static_pad(outputFormat, "src");
  gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_IDLE, OnIdle, this, nullptr);
  gst_object_unref(pad);
}

void CGstGraph::Impl::SetBalanceLocked() {
  if (balanceStage) g_object_set(balanceStage, "panorama", static_cast<gfloat>(balance), nullptr);
}

void CGstGraph::SetBalance(double balance) {
  impl_->balance = std::clamp(balance, -1.0, 1.0);
  if (impl_->pipeline) impl_->PlaceStages();
}
