// The graph service through the module "gstreamer": new graphs and the
// probe.
#include "kit/graph/direct_show.h"
#include "kit/graph/graph.h"
#include "kit/module/module.h"

#include <atomic>

namespace {
std::atomic<bool> available{false};
}  // namespace

std::unique_ptr<CGraph> CreateGraph() {
  auto* make = module::Function<CGraph*()>("gstreamer", "bramble_new_graph");
  return std::unique_ptr<CGraph>(make ? make() : nullptr);
}

CDirectShow::CDirectShow() {
  auto* probe = module::Function<bool()>("gstreamer", "bramble_graph_available");
  available = probe && probe();
}

bool CDirectShow::IsAvailable() { return available; }
