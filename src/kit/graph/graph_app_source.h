// What feeds a graph in place of a file: playbin reads "appsrc://" and the
// feed configures the app source that playbin makes for it ("source-setup").
// GStreamer code; kit-internal.
#pragma once

#include <gst/gst.h>

namespace graph {

class AppSource {
 public:
  virtual ~AppSource() = default;
  virtual void Attach(GstElement* appsrc) = 0;
};

}  // namespace graph
