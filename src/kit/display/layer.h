// CLayer: something drawn onto the screen surface on every present, after
// the back buffer (a movie back end's picture, say). A layer is on the
// screen for as long as it exists: construction adds it to the process-
// wide list, destruction removes it. UI thread only.
#pragma once

#include <vector>

class CDIB32;

class CLayer {
 public:
  CLayer();
  virtual ~CLayer();
  CLayer(const CLayer&) = delete;
  CLayer& operator=(const CLayer&) = delete;

  // Draws onto the target surface (the frame about to be presented).
  virtual void OnDraw(CDIB32* target) = 0;

  // Every live layer, in creation order.
  static const std::vector<CLayer*>& All();
};
