// A sample source of the kit (CSampleSource) played by a graph: its frames
// go out as raw audio with their own time stamps through an app source that
// seeks in time, so volume, sink and transport stay the graph's. For the
// files whose sound the kit decodes itself (MIDI, and WAV forms the graph's
// WAV reader gets wrong). GStreamer code; kit-internal.
#pragma once

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <memory>
#include <mutex>

#include "kit/graph/graph_app_source.h"
#include "kit/sound/sample_source.h"

namespace graph {

class SampleFeed : public AppSource {
 public:
  explicit SampleFeed(std::unique_ptr<CSampleSource> source);
  void Attach(GstElement* appsrc) override;
  long long DurationNs() const { return duration_; }

 private:
  static void OnNeedData(GstAppSrc* appsrc, guint length, gpointer self);
  static gboolean OnSeekData(GstAppSrc* appsrc, guint64 timeNs, gpointer self);
  GstCaps* Caps() const;

  std::mutex lock_;  // the streaming thread reads, a seek moves
  std::unique_ptr<CSampleSource> source_;
  long long duration_ = 0;
};

}  // namespace graph
