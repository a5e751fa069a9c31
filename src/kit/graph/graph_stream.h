// A stream from the network in a built playbin: how it connects, buffers,
// plays, is lost and comes back (GStreamer code; kit-internal).
//
// Nothing here waits for the network: Start returns at once and every
// call after it reads what the bus has said so far. The stream counts as
// live (a station) until the graph says it can seek (a file over HTTP).
// - Connecting and buffering: the graph plays once the buffer is full and
//   pauses while it runs low, as GStreamer's buffering asks.
// - Halt: a live stream stops reading (the connection closes); Run then
//   connects anew and plays what is on air now. A file pauses in place.
// - Position: a live stream's counts up over everything heard, across
//   reconnects and pauses; a file's is the graph's. The length is a
//   file's once the graph knows it, 0 for a live stream.
// - Losses (the server closed the stream, data stopped coming, the server
//   went away) reconnect as ReconnectPolicy says, a file where it was lost;
//   a stream that cannot
//   start, or is given up, fails with its problem. A failure before any
//   answer is explained by a connection of our own (ConnectionCheck), in a
//   thread of its own.
// UI thread only.
#pragma once

#include <gst/gst.h>

#include <functional>
#include <optional>
#include <string>

#include "kit/graph/connection_check.h"
#include "kit/graph/reconnect_policy.h"
#include "kit/graph/stream_messages.h"
#include "kit/graph/stream_status.h"

namespace graph {

class NetworkStream {
 public:
  // pipeline: a playbin for url, still in the NULL state; onPrerolled runs
  // each time the graph has its first buffers (after every connection).
  NetworkStream(GstElement* pipeline, GstBus* bus, std::string url, std::function<void()> onPrerolled);

  void Start();
  void Poll();

  int Run();
  int Halt();
  bool IsRunning() const { return wantPlaying_ && status_.phase != StreamPhase::kFailed; }
  long long PositionMs();
  long long DurationMs() const { return durationMs_; }
  int SeekMs(long long ms);
  bool IsLive() const { return !seekable_; }
  // A file over HTTP played to its end.
  bool Ended() const { return ended_; }

  const StreamStatus& Status() const { return status_; }

 private:
  void Handle(GstMessage* message);
  void OnPrerolled();
  void Apply();
  void OnError(GstMessage* message);
  void Lose(StreamProblem problem);
  void Connect();
  void Disconnect();
  void Play();
  void ReadLength();
  long long PipelinePositionMs() const;

  GstElement* pipeline_;
  GstBus* bus_;
  std::string url_;
  std::function<void()> onPrerolled_;
  StreamStatus status_;
  StreamMessageReader reader_;
  ReconnectPolicy policy_;
  std::optional<ConnectionCheckInBackground> check_;  // why nothing answered
  bool wantPlaying_ = false;
  bool connected_ = false;   // asked for, not halted or lost
  bool prerolled_ = false;   // the graph has its first buffers since it connected
  bool buffered_ = true;     // no buffering under way
  bool playing_ = false;     // the graph was set to play
  bool seekable_ = false;
  bool ended_ = false;
  long long durationMs_ = 0;
  long long heardMs_ = 0;        // a live stream's time heard on earlier connections
  long long resumeMs_ = 0;       // where a file lost on the way goes on
  long long reconnectAtMs_ = 0;  // when the next attempt starts; 0 for none
};

}  // namespace graph
