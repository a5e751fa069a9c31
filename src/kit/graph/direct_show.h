// CDirectShow: the probe that tells the media facade whether the graph
// service can play files. Constructing it sets the process-wide flag: true
// when the module "gstreamer" loads, GStreamer initialises and can build a
// playbin; false otherwise or when the environment sets BRAMBLE_NO_GRAPH=1.
// UI thread only.
#pragma once

class CDirectShow {
 public:
  CDirectShow();
  ~CDirectShow() = default;
  CDirectShow(const CDirectShow&) = delete;
  CDirectShow& operator=(const CDirectShow&) = delete;

  static bool IsAvailable();  // the flag left by the last probe
};
