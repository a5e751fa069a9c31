// What the graph's bus says of a stream from the network, read into a
// StreamStatus (GStreamer code; kit-internal): the station from the
// answer's headers (icy-name, icy-genre, icy-br), the song on air from the
// tags, the bit rate, the buffer's fill, the server's last HTTP status, and
// for an error of the source what went wrong. The phase is the caller's to
// keep.
//
// A station's titles (StreamTitle) are read by the graph's ICY reader
// (icydemux) as they arrive; they reach the sink's tags only when the
// sound they came with plays, a buffer's worth later (over 4 s for Ogg).
// WatchIcyTitles has the ICY reader post them at once; from then on the
// titles come from there alone, so that the sink's late copies do not turn
// the title back.
#pragma once

#include <gst/gst.h>

#include "kit/graph/stream_status.h"

namespace graph {

class StreamMessageReader {
 public:
  // Before the playbin leaves the NULL state.
  static void WatchIcyTitles(GstElement* playbin);

  // Reads one message into status; true when it changed what a user sees.
  bool Read(GstMessage* message, StreamStatus& status);

 private:
  bool ReadTags(GstMessage* message, StreamStatus& status);

  bool icyTitles_ = false;  // the ICY reader names the songs
};

// The problem an error message means for the stream, given the last HTTP
// status: kUnreachable when the source failed before any answer (only a
// connection of our own can tell why: CheckConnection), kNone for an error
// that is not about the network.
StreamProblem ClassifyStreamError(GstMessage* error, int httpStatus);

}  // namespace graph
