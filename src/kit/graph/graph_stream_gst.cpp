#include <algorithm>
#include <chrono>
#include <utility>

#include "kit/base/error_log.h"
#include "kit/graph/graph_stream.h"
#include "kit/graph/http_source.h"

namespace graph {

namespace {

long long NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void OnSourceSetup(GstElement*, GstElement* source, gpointer) { ConfigureHttpSource(source); }

void LogStreamError(GstMessage* message) {
  GError* error = nullptr;
  gst_message_parse_error(message, &error, nullptr);
  CErrorLog::Out("graph: stream: %s", error ? error->message : "?");
  g_clear_error(&error);
}

}  // namespace

NetworkStream::NetworkStream(GstElement* pipeline, GstBus* bus, std::string url, std::function<void()> onPrerolled)
    : pipeline_(pipeline), bus_(bus), url_(std::move(url)), onPrerolled_(std::move(onPrerolled)) {}

void NetworkStream::Start() {
  g_signal_connect(pipeline_, "source-setup", G_CALLBACK(OnSourceSetup), nullptr);
  StreamMessageReader::WatchIcyTitles(pipeline_);
  Connect();
}

// Asks the server again from the start: from READY the source makes a new
// request, without a range, so a station sends what is on air now.
void NetworkStream::Connect() {
  connected_ = true;
  prerolled_ = false;
  buffered_ = true;
  playing_ = false;
  status_.phase = StreamPhase::kConnecting;
  status_.bufferPercent = 0;
  gst_element_set_state(pipeline_, GST_STATE_PAUSED);
}

// Stops reading. What the bus still holds belongs to the connection that
// ends here.
void NetworkStream::Disconnect() {
  if (!connected_) return;
  if (!seekable_ && prerolled_) heardMs_ += PipelinePositionMs();
  connected_ = prerolled_ = playing_ = false;
  gst_element_set_state(pipeline_, GST_STATE_READY);
  gst_bus_set_flushing(bus_, TRUE);
  gst_bus_set_flushing(bus_, FALSE);
}

void NetworkStream::Poll() {
  if (check_) {
    const std::optional<ConnectionCheck> check = check_->Result();
    if (!check) return;
    check_.reset();
    status_.certificate = check->certificate;
    Lose(check->problem);
  }
  if (reconnectAtMs_ > 0 && NowMs() >= reconnectAtMs_) {
    reconnectAtMs_ = 0;
    Connect();
  }
  while (GstMessage* message = gst_bus_pop(bus_)) {
    Handle(message);
    gst_message_unref(message);
  }
  if (prerolled_ && seekable_ && durationMs_ <= 0) ReadLength();
}

void NetworkStream::Handle(GstMessage* message) {
  reader_.Read(message, status_);
  switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ASYNC_DONE:
      if (GST_MESSAGE_SRC(message) == GST_OBJECT(pipeline_)) OnPrerolled();
      break;
    case GST_MESSAGE_BUFFERING:
      buffered_ = status_.bufferPercent >= 100;
      Apply();
      break;
    case GST_MESSAGE_EOS:
      if (seekable_)
        ended_ = true;
      else
        Lose(StreamProblem::kDropped);
      break;
    case GST_MESSAGE_ERROR:
      OnError(message);
      break;
    default:
      break;
  }
}

void NetworkStream::OnPrerolled() {
  if (!connected_ || prerolled_) return;
  prerolled_ = true;
  GstQuery* query = gst_query_new_seeking(GST_FORMAT_TIME);
  gboolean seekable = FALSE;
  if (gst_element_query(pipeline_, query)) gst_query_parse_seeking(query, nullptr, &seekable, nullptr, nullptr);
  gst_query_unref(query);
  seekable_ = seekable;
  ReadLength();
  if (onPrerolled_) onPrerolled_();
  if (seekable_ && resumeMs_ > 0) SeekMs(std::exchange(resumeMs_, 0));
  Apply();
}

void NetworkStream::ReadLength() {
  gint64 duration = 0;
  if (seekable_ && gst_element_query_duration(pipeline_, GST_FORMAT_TIME, &duration) && duration > 0)
    durationMs_ = duration / GST_MSECOND;
}

// The phase from what the connection has reached, and the graph's state
// from that and what the owner wants: it plays only with its first
// buffers in and the buffer full.
void NetworkStream::Apply() {
  if (!connected_ || status_.phase == StreamPhase::kFailed) return;
  status_.phase = !buffered_ ? StreamPhase::kBuffering : prerolled_ ? StreamPhase::kPlaying : StreamPhase::kConnecting;
  const bool play = wantPlaying_ && prerolled_ && buffered_;
  if (play == playing_) return;
  CErrorLog::Out("graph: stream %s at %d %%", play ? "plays" : "waits", status_.bufferPercent);
  playing_ = play;
  gst_element_set_state(pipeline_, play ? GST_STATE_PLAYING : GST_STATE_PAUSED);
  if (!play) return;
  policy_.OnPlaying(NowMs());
  status_.problem = StreamProblem::kNone;
  status_.reconnectAttempt = 0;
}

// The first error of a connection ends it; one from a decoder means that
// what came cannot be played.
void NetworkStream::OnError(GstMessage* message) {
  if (!connected_) return;
  LogStreamError(message);
  const StreamProblem problem = ClassifyStreamError(message, status_.httpStatus);
  if (problem != StreamProblem::kUnreachable) {
    Lose(problem == StreamProblem::kNone ? StreamProblem::kNotMedia : problem);
    return;
  }
  Disconnect();
  check_.emplace(url_, NetworkTimeoutSeconds());
}

void NetworkStream::Lose(StreamProblem problem) {
  if (seekable_ && connected_) resumeMs_ = PipelinePositionMs();
  Disconnect();
  status_.problem = problem;
  const int waitMs = policy_.OnLost(NowMs(), problem, status_.httpStatus);
  if (waitMs < 0) {
    status_.phase = StreamPhase::kFailed;
    CErrorLog::Out("graph: stream given up: %s", url_.c_str());
    return;
  }
  status_.phase = StreamPhase::kReconnecting;
  status_.reconnectAttempt = policy_.Attempt();
  reconnectAtMs_ = NowMs() + waitMs;
}

int NetworkStream::Run() {
  if (status_.phase == StreamPhase::kFailed) return -1;
  wantPlaying_ = true;
  if (!connected_ && reconnectAtMs_ == 0 && !check_) Connect();
  Apply();
  return 0;
}

// A station is not held: its stream goes on without us, so pausing it
// closes the connection and playing again takes what is on air then.
int NetworkStream::Halt() {
  wantPlaying_ = false;
  if (seekable_) {
    Apply();
    return 0;
  }
  reconnectAtMs_ = 0;
  Disconnect();
  if (status_.phase != StreamPhase::kFailed) status_.phase = StreamPhase::kPlaying;  // nothing is wrong
  return 0;
}

long long NetworkStream::PipelinePositionMs() const {
  gint64 position = 0;
  return gst_element_query_position(pipeline_, GST_FORMAT_TIME, &position) && position > 0 ? position / GST_MSECOND
                                                                                            : 0;
}

long long NetworkStream::PositionMs() {
  if (ended_) return durationMs_;
  if (seekable_) return PipelinePositionMs();
  return heardMs_ + (connected_ && prerolled_ ? PipelinePositionMs() : 0);
}

int NetworkStream::SeekMs(long long ms) {
  if (!seekable_ || !prerolled_) return -1;
  ended_ = false;
  const auto flags = static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
  return gst_element_seek_simple(pipeline_, GST_FORMAT_TIME, flags, std::max(0LL, ms) * GST_MSECOND) ? 0 : -1;
}

}  // namespace graph
