// CUrlFetch over GStreamer: the HTTP source into an app sink that keeps
// the bytes, and the module's entry point behind StartUrlFetch.
#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <mutex>
#include <optional>

#include "kit/graph/connection_check.h"
#include "kit/graph/gst_init.h"
#include "kit/graph/http_source.h"
#include "kit/graph/stream_messages.h"
#include "kit/graph/url_fetch.h"
#include "kit/module/module.h"

namespace {

// Two threads meet here: OnSample collects bytes in the streaming thread, and Poll turns bus
// messages into a state. Only text_ and tooLarge_ are shared, under mutex_; state_, status_ and
// check_ belong to the polling side. Once state_ leaves kPending it is final.
class CGstUrlFetch final : public CUrlFetch {
 public:
  CGstUrlFetch(const std::string& url, std::size_t maxBytes) : url_(url), maxBytes_(maxBytes) {}
  // The pipeline must reach NULL first: that ends the streaming thread, which calls OnSample with
  // a raw pointer to this object. After a failed Start either pointer may still be null.
  ~CGstUrlFetch() override {
    if (pipeline_) {
      gst_element_set_state(pipeline_, GST_STATE_NULL);
      gst_object_unref(pipeline_);
    }
    if (bus_) gst_object_unref(bus_);
  }
  CGstUrlFetch(const CGstUrlFetch&) = delete;
  CGstUrlFetch& operator=(const CGstUrlFetch&) = delete;

  bool Start();
  State Poll() override;
  const std::string& Text() const override { return text_; }
  const StreamStatus& Status() const override { return status_; }

 private:
  static GstFlowReturn OnSample(GstAppSink* sink, gpointer self);
  void Fail(StreamProblem problem);

  std::string url_;
  std::size_t maxBytes_;
  GstElement* pipeline_ = nullptr;
  GstBus* bus_ = nullptr;
  std::mutex mutex_;  // text_ and tooLarge_ while the pipeline runs
  std::string text_;
  bool tooLarge_ = false;
  State state_ = State::kPending;
  StreamStatus status_;
  graph::StreamMessageReader reader_;
  std::optional<graph::ConnectionCheckInBackground> check_;  // why nothing answered
};

bool CGstUrlFetch::Start() {
  GstElement* source = gst_element_make_from_uri(GST_URI_SRC, url_.c_str(), nullptr, nullptr);
  GstElement* sink = gst_element_factory_make("appsink", nullptr);
  pipeline_ = gst_pipeline_new(nullptr);
  // Until gst_bin_add_many hands them over, the pipeline does not own the elements, so they are
  // released here; pipeline_ itself is left to the destructor.
  if (!source || !sink || !pipeline_) {
    if (source) gst_object_unref(source);
    if (sink) gst_object_unref(sink);
    return false;
  }
  graph::ConfigureHttpSource(source);
  g_object_set(source, "iradio-mode", FALSE, nullptr);  // a list, not a station
  // Buffers are passed on as they arrive instead of waiting for the clock.
  g_object_set(sink, "sync", FALSE, nullptr);
  GstAppSinkCallbacks callbacks{};
  callbacks.new_sample = OnSample;
  gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, this, nullptr);
  gst_bin_add_many(GST_BIN(pipeline_), source, sink, nullptr);
  bus_ = gst_element_get_bus(pipeline_);
  // Only an immediate failure shows here; later ones, such as a refused connection, arrive on the
  // bus and are found by Poll.
  return gst_element_link(source, sink) && gst_element_set_state(pipeline_, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
}

// In the streaming thread. Past the bound the answer ends here.
GstFlowReturn CGstUrlFetch::OnSample(GstAppSink* sink, gpointer self) {
  auto* fetch = static_cast<CGstUrlFetch*>(self);
  GstSample* sample = gst_app_sink_pull_sample(sink);
  GstBuffer* buffer = sample ? gst_sample_get_buffer(sample) : nullptr;
  GstMapInfo map;
  bool tooLarge = false;
  if (buffer && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
    std::lock_guard<std::mutex> lock(fetch->mutex_);
    // With maxBytes_ 100 and 80 bytes held, a buffer of 30 makes 110 and is dropped whole; one of
    // 20 just fits. The flag stays set, so no later buffer is appended.
    fetch->tooLarge_ = fetch->tooLarge_ || fetch->text_.size() + map.size > fetch->maxBytes_;
    if (!fetch->tooLarge_) fetch->text_.append(reinterpret_cast<const char*>(map.data), map.size);
    tooLarge = fetch->tooLarge_;
    gst_buffer_unmap(buffer, &map);
  }
  if (sample) gst_sample_unref(sample);
  return tooLarge ? GST_FLOW_EOS : GST_FLOW_OK;
}

void CGstUrlFetch::Fail(StreamProblem problem) {
  status_.problem = problem;
  state_ = State::kFailed;
  gst_element_set_state(pipeline_, GST_STATE_NULL);
}

CUrlFetch::State CGstUrlFetch::Poll() {
  if (state_ != State::kPending) return state_;
  // While the check runs the bus is no longer read, and the fetch stays pending until its result
  // gives the reason.
  if (check_) {
    const std::optional<graph::ConnectionCheck> check = check_->Result();
    if (check) {
      status_.certificate = check->certificate;
      Fail(check->problem);
    }
    return state_;
  }
  while (GstMessage* message = gst_bus_pop(bus_)) {
    reader_.Read(message, status_);
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
      const StreamProblem problem = graph::ClassifyStreamError(message, status_.httpStatus);
      if (problem == StreamProblem::kUnreachable) {
        check_.emplace(url_, graph::NetworkTimeoutSeconds());
      } else {
        // A failed fetch must carry a problem, so an unclassified error becomes kOther.
        Fail(problem == StreamProblem::kNone ? StreamProblem::kOther : problem);
      }
    } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS) {
      // EOS comes both for a complete answer and for one OnSample cut off, and tooLarge_ tells
      // them apart. The partial text is discarded.
      std::lock_guard<std::mutex> lock(mutex_);
      state_ = tooLarge_ ? State::kTooLarge : State::kDone;
      if (tooLarge_) text_.clear();
    }
    gst_message_unref(message);
    if (state_ != State::kPending || check_) break;
  }
  // The lock is already released here: going to NULL waits for the streaming thread, which might
  // itself be waiting for mutex_. Afterwards Text can be read without locking.
  if (state_ != State::kPending) gst_element_set_state(pipeline_, GST_STATE_NULL);
  return state_;
}

}  // namespace

BRAMBLE_MODULE_ENTRY CUrlFetch* bramble_start_url_fetch(const char* url, std::size_t maxBytes) {
  if (graph::DisabledByEnvironment() || !graph::EnsureGstInitialised()) return nullptr;
  auto fetch = std::make_unique<CGstUrlFetch>(url, maxBytes);
  // Ownership passes as a raw pointer to the unique_ptr in StartUrlFetch; if Start fails, the
  // local one destroys the fetch.
  return fetch->Start() ? fetch.release() : nullptr;
}
