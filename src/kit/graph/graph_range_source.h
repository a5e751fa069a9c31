// A byte range of a file served to the graph through an appsrc in random-
// access mode: the MPEG audio inside a RIFF wrapper goes straight to the
// MPEG audio parser, which then knows the duration and seeks exactly
// (the WAV reader does neither for compressed data in push mode).
// GStreamer code; kit-internal.
#pragma once

#include <gst/gst.h>

#include <cstdint>
#include <mutex>
#include <string>

#include "kit/graph/graph_app_source.h"

namespace graph {

class RangeSource : public AppSource {
 public:
  ~RangeSource() override;
  bool Open(const std::string& path, std::uint64_t offset, std::uint64_t size);
  // Called from playbin's "source-setup": configures the appsrc.
  void Attach(GstElement* appsrc) override;

 private:
  static void OnNeedData(GstElement* appsrc, guint length, gpointer self);
  static gboolean OnSeekData(GstElement* appsrc, guint64 offset, gpointer self);

  std::mutex lock_;  // the streaming thread reads, the seek handler moves
  int fd_ = -1;
  std::uint64_t offset_ = 0;
  std::uint64_t size_ = 0;
  std::uint64_t position_ = 0;
};

}  // namespace graph
