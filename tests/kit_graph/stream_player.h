// A small player of one URL, built from the kit's stream pieces the way a
// graph plays a stream: playbin with a silent real-time sink and the HTTP
// source set up by ConfigureHttpSource; a buffer that runs low pauses it
// and a full one plays on; the bus is read into a StreamStatus; the first
// error of the source is classified, and explained by CheckConnection when
// it came before any answer; a live stream that ends is lost, and
// ReconnectPolicy says whether and when to connect again.
#pragma once

#include <gst/gst.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "kit/graph/connection_check.h"
#include "kit/graph/http_source.h"
#include "kit/graph/reconnect_policy.h"
#include "kit/graph/stream_messages.h"

class StreamPlayer {
 public:
  explicit StreamPlayer(const std::string& url) : url_(url) {
    gst_init(nullptr, nullptr);
    pipeline_ = gst_element_factory_make("playbin", nullptr);
    GstElement* sink = gst_parse_bin_from_description("fakesink sync=true", TRUE, nullptr);
    g_object_set(pipeline_, "uri", url.c_str(), "audio-sink", sink, nullptr);
    g_signal_connect(pipeline_, "source-setup", G_CALLBACK(OnSourceSetup), nullptr);
    graph::StreamMessageReader::WatchIcyTitles(pipeline_);
    bus_ = gst_element_get_bus(pipeline_);
    gst_element_set_state(pipeline_, GST_STATE_PAUSED);
  }
  ~StreamPlayer() {
    gst_element_set_state(pipeline_, GST_STATE_NULL);
    gst_object_unref(bus_);
    gst_object_unref(pipeline_);
  }
  StreamPlayer(const StreamPlayer&) = delete;
  StreamPlayer& operator=(const StreamPlayer&) = delete;

  // Reads the bus until done() holds (true) or timeoutMs have passed.
  bool RunUntil(const std::function<bool()>& done, int timeoutMs) {
    const long long end = NowMs() + timeoutMs;
    while (!done()) {
      if (NowMs() >= end) return false;
      if (reconnectAtMs_ > 0 && NowMs() >= reconnectAtMs_) Reconnect();
      if (GstMessage* message = gst_bus_timed_pop(bus_, 20 * GST_MSECOND)) {
        Handle(message);
        gst_message_unref(message);
      }
    }
    return true;
  }

  const StreamStatus& Status() const { return status_; }
  bool Prerolled() const { return prerolled_; }
  bool Seekable() const { return seekable_; }
  long long DurationMs() const { return durationMs_; }
  // Every title the stream named, in order, without repeats.
  const std::vector<std::string>& Titles() const { return titles_; }
  int Reconnects() const { return reconnects_; }

  long long PositionMs() const {
    gint64 position = 0;
    return gst_element_query_position(pipeline_, GST_FORMAT_TIME, &position) ? position / GST_MSECOND : -1;
  }
  bool Seek(long long ms) {
    return gst_element_seek_simple(pipeline_, GST_FORMAT_TIME,
                                   static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                   ms * GST_MSECOND);
  }

 private:
  static void OnSourceSetup(GstElement*, GstElement* source, gpointer) { graph::ConfigureHttpSource(source); }

  static long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }

  void Handle(GstMessage* message) {
    reader_.Read(message, status_);
    if (!status_.title.empty() && (titles_.empty() || titles_.back() != status_.title)) titles_.push_back(status_.title);
    switch (GST_MESSAGE_TYPE(message)) {
      case GST_MESSAGE_ASYNC_DONE:
        if (GST_MESSAGE_SRC(message) == GST_OBJECT(pipeline_)) OnPrerolled();
        break;
      case GST_MESSAGE_BUFFERING:
        OnBuffering();
        break;
      case GST_MESSAGE_EOS:
        if (!seekable_) Lose(StreamProblem::kDropped);
        break;
      case GST_MESSAGE_ERROR:
        OnError(message);
        break;
      default:
        break;
    }
  }

  void OnPrerolled() {
    if (!prerolled_) {
      GstQuery* query = gst_query_new_seeking(GST_FORMAT_TIME);
      gboolean seekable = FALSE;
      if (gst_element_query(pipeline_, query)) gst_query_parse_seeking(query, nullptr, &seekable, nullptr, nullptr);
      gst_query_unref(query);
      seekable_ = seekable;
      gint64 duration = 0;
      durationMs_ = gst_element_query_duration(pipeline_, GST_FORMAT_TIME, &duration) && duration > 0
                        ? duration / GST_MSECOND
                        : 0;
    }
    prerolled_ = true;
    if (status_.bufferPercent >= 100 || !buffering_) Play();
  }

  void OnBuffering() {
    buffering_ = true;
    if (status_.bufferPercent >= 100) {
      if (prerolled_) Play();
    } else if (status_.phase == StreamPhase::kPlaying) {
      gst_element_set_state(pipeline_, GST_STATE_PAUSED);
      status_.phase = StreamPhase::kBuffering;
    }
  }

  void Play() {
    if (status_.phase == StreamPhase::kFailed || status_.phase == StreamPhase::kReconnecting) return;
    gst_element_set_state(pipeline_, GST_STATE_PLAYING);
    status_.phase = StreamPhase::kPlaying;
    policy_.OnPlaying(NowMs());
  }

  void OnError(GstMessage* message) {
    if (status_.phase == StreamPhase::kFailed || status_.phase == StreamPhase::kReconnecting) return;
    StreamProblem problem = graph::ClassifyStreamError(message, status_.httpStatus);
    if (problem == StreamProblem::kUnreachable) {
      const graph::ConnectionCheck check = graph::CheckConnection(url_, graph::NetworkTimeoutSeconds());
      problem = check.problem;
      status_.certificate = check.certificate;
    }
    Lose(problem == StreamProblem::kNone ? StreamProblem::kNotMedia : problem);
  }

  void Lose(StreamProblem problem) {
    status_.problem = problem;
    const int delayMs = policy_.OnLost(NowMs(), problem, status_.httpStatus);
    gst_element_set_state(pipeline_, GST_STATE_READY);
    if (delayMs < 0) {
      status_.phase = StreamPhase::kFailed;
      return;
    }
    status_.phase = StreamPhase::kReconnecting;
    status_.reconnectAttempt = policy_.Attempt();
    reconnectAtMs_ = NowMs() + delayMs;
  }

  // From READY the source asks again from the start (no range).
  void Reconnect() {
    reconnectAtMs_ = 0;
    ++reconnects_;
    status_.phase = StreamPhase::kConnecting;
    status_.bufferPercent = 0;
    buffering_ = false;
    gst_element_set_state(pipeline_, GST_STATE_PAUSED);
  }

  std::string url_;
  GstElement* pipeline_ = nullptr;
  GstBus* bus_ = nullptr;
  StreamStatus status_;
  graph::StreamMessageReader reader_;
  graph::ReconnectPolicy policy_;
  std::vector<std::string> titles_;
  bool prerolled_ = false;
  bool buffering_ = false;
  bool seekable_ = false;
  long long durationMs_ = 0;
  long long reconnectAtMs_ = 0;
  int reconnects_ = 0;
};
