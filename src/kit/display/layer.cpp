/*
 * Registers layers in a function-local static list, built on first use, so layers constructed
 * during static initialization find it ready.
 */
#include "kit/display/layer.h"

#include <algorithm>

namespace {
std::vector<CLayer*>& Layers() {
  static std::vector<CLayer*> layers;
  return layers;
}
}  // namespace

CLayer::CLayer() { Layers().push_back(this); }

CLayer::~CLayer() {
  auto& layers = Layers();
  layers.erase(std::remove(layers.begin(), layers.end(), this), layers.end());
}

const std::vector<CLayer*>& CLayer::All() { return Layers(); }
