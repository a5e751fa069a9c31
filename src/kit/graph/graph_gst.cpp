// CGraph over GStreamer's playbin, trimmed to what a file needs: no
// subtitle, visualisation, deinterlacing or colour-balance stages, our own
// BGRx conversion for the picture, and a software volume stage only when
// the audio sink has no volume of its own.
#include <fcntl.h>
#include <gst/gst.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "kit/base/error_log.h"
#include "kit/graph/graph.h"
#include "kit/graph/graph_range_source.h"
#include "kit/graph/graph_sinks.h"
#include "kit/graph/gst_init.h"
#include "kit/graph/riff_wave.h"

namespace {

constexpr unsigned kFlagVideo = 1 << 0;
constexpr unsigned kFlagAudio = 1 << 1;
constexpr unsigned kFlagSoftVolume = 1 << 4;
constexpr unsigned kFlagNativeVideo = 1 << 6;
constexpr int kSeekSettleMs = 1000;
constexpr int kPrerollIdleMs = 1200;

// A regular file we may read; anything else (a folder, a pipe, a missing or
// forbidden file) fails here, before a graph could block on it.
bool IsReadableFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  ::close(fd);
  return regular;
}

std::string FileUri(const std::string& path) {
  gchar* uri = gst_filename_to_uri(path.c_str(), nullptr);
  if (!uri) return {};
  std::string result(uri);
  g_free(uri);
  return result;
}

void OnSourceSetup(GstElement*, GstElement* source, gpointer range) {
  static_cast<graph::RangeSource*>(range)->Attach(source);
}

bool IsMissingPlugin(GstMessage* message) {
  const GstStructure* s = gst_message_get_structure(message);
  return GST_MESSAGE_TYPE(message) == GST_MESSAGE_ELEMENT && s && gst_structure_has_name(s, "missing-plugin");
}

void LogError(const char* when, GstMessage* message) {
  GError* error = nullptr;
  gst_message_parse_error(message, &error, nullptr);
  CErrorLog::Out("graph: %s: %s", when, error ? error->message : "?");
  g_clear_error(&error);
}

}  // namespace

struct CGraph::Impl {
  GstElement* pipeline = nullptr;
  GstBus* bus = nullptr;
  GstElement* audioSink = nullptr;  // our own references
  GstElement* videoSink = nullptr;
  long long startNs = 0;
  long long durationNs = 0;
  int videoW = 0;
  int videoH = 0;
  int volume = 0;
  bool hasVideo = false;
  bool hasAudio = false;
  bool ended = false;          // end of file or an error while playing
  bool needsPreroll = false;   // an error dropped the graph to READY
  std::unique_ptr<graph::RangeSource> range;  // outlives the pipeline
  long long riffDurationNs = 0;  // what the RIFF header says, for the range

  std::string UriFor(const std::string& path);
  int Build(const std::string& uri, CVideoWindow* video);
  int Preroll(int timeoutMs);
  int InspectStreams();
  void ReadTimes();
  void PollBus();
  void DropStaleEnd(guint32 seekSeqnum);
  void Free();
  bool WaitSettled(int timeoutMs, GstState* state);
};

// RIFF WAVE files are not read in pull mode: there the WAV reader trips over
// an odd-sized last chunk and its pad byte (most RIFF-wrapped MP3 files,
// 8-bit WAVs with an odd sample count). MPEG audio inside goes to the MPEG
// parser as a byte range; anything else is read in push mode.
std::string CGraph::Impl::UriFor(const std::string& path) {
  RiffWaveInfo riff = ReadRiffWaveInfo(path);
  std::string uri = FileUri(path);
  if (!riff.isRiffWave || uri.rfind("file:", 0) != 0) return uri;
  if (riff.hasData && riff.IsMpegAudio()) {
    range = std::make_unique<graph::RangeSource>();
    riffDurationNs = static_cast<long long>(riff.DurationNs());
    return range->Open(path, riff.dataOffset, riff.dataSize) ? "appsrc://" : "";
  }
  return "pushfile:" + uri.substr(5);
}

int CGraph::Impl::Build(const std::string& uri, CVideoWindow* video) {
  pipeline = gst_element_factory_make("playbin", nullptr);
  audioSink = graph::MakeAudioSink();
  videoSink = video ? graph::MakeVideoSink(video) : nullptr;
  if (!pipeline || !audioSink || (video && !videoSink)) return -1;
  gst_object_ref_sink(audioSink);
  if (videoSink) gst_object_ref_sink(videoSink);
  unsigned flags = kFlagAudio;
  if (!graph::HasOwnVolume(audioSink)) flags |= kFlagSoftVolume;
  if (videoSink) flags |= kFlagVideo | kFlagNativeVideo;
  g_object_set(pipeline, "uri", uri.c_str(), "flags", flags, "audio-sink", audioSink, nullptr);
  if (videoSink) g_object_set(pipeline, "video-sink", videoSink, nullptr);
  if (range) g_signal_connect(pipeline, "source-setup", G_CALLBACK(OnSourceSetup), range.get());
  bus = gst_element_get_bus(pipeline);
  return 0;
}

// Pauses the graph and waits until every sink holds its first buffer, or
// for the first error, a missing decoder or the time-out. A graph that has
// gone quiet for kPrerollIdleMs without reaching preroll has stalled: the
// decoder builder sometimes swallows a demuxer's error on a broken file
// and then waits for ever.
int CGraph::Impl::Preroll(int timeoutMs) {
  needsPreroll = false;
  if (gst_element_set_state(pipeline, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE) {
    PollBus();
    return -1;
  }
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    auto left = std::min(std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - Clock::now()),
                         std::chrono::nanoseconds(std::chrono::milliseconds(kPrerollIdleMs)));
    GstMessage* message = left.count() > 0 ? gst_bus_timed_pop(bus, left.count()) : nullptr;
    if (!message) {
      CErrorLog::Out("graph: no preroll (%s)", Clock::now() < deadline ? "the graph stalled" : "time-out");
      return -1;
    }
    GstMessageType type = GST_MESSAGE_TYPE(message);
    bool done = type == GST_MESSAGE_ASYNC_DONE && GST_MESSAGE_SRC(message) == GST_OBJECT(pipeline);
    bool failed = type == GST_MESSAGE_ERROR || type == GST_MESSAGE_EOS || IsMissingPlugin(message);
    if (type == GST_MESSAGE_ERROR) LogError("open", message);
    if (IsMissingPlugin(message)) CErrorLog::Out("graph: a stream has no decoder");
    gst_message_unref(message);
    if (failed) return -1;
    if (done) return 0;
  }
}

// Sound and picture count as rendered when their sink negotiated a format;
// a stream that exists but did not reach its sink fails the whole file.
int CGraph::Impl::InspectStreams() {
  gint videoStreams = 0, audioStreams = 0;
  g_object_get(pipeline, "n-video", &videoStreams, "n-audio", &audioStreams, nullptr);
  GstCaps* audioCaps = graph::NegotiatedCaps(audioSink);
  GstCaps* videoCaps = videoSink ? graph::NegotiatedCaps(videoSink) : nullptr;
  hasAudio = audioCaps != nullptr;
  hasVideo = videoCaps != nullptr;
  if (videoCaps) {
    GstStructure* s = gst_caps_get_structure(videoCaps, 0);
    gst_structure_get_int(s, "width", &videoW);
    gst_structure_get_int(s, "height", &videoH);
    gst_caps_unref(videoCaps);
  }
  if (audioCaps) gst_caps_unref(audioCaps);
  bool partial = (audioStreams > 0 && !hasAudio) || (videoSink && videoStreams > 0 && !hasVideo);
  if (partial) CErrorLog::Out("graph: only part of the file could be rendered");
  return partial || (!hasAudio && !hasVideo) ? -1 : 0;
}

void CGraph::Impl::ReadTimes() {
  gint64 position = 0, duration = 0;
  startNs = gst_element_query_position(pipeline, GST_FORMAT_TIME, &position) && position > 0 ? position : 0;
  durationNs = gst_element_query_duration(pipeline, GST_FORMAT_TIME, &duration) && duration > 0 ? duration : 0;
  // The MPEG parser estimates a pushed stream's duration only after many
  // frames; the RIFF header knows it now.
  if (durationNs <= 0) durationNs = riffDurationNs;
}

// Notices the end of the file and errors while playing. An error drops the
// graph to READY and counts as the end, so the position does not freeze
// short of the length and the player moves on.
void CGraph::Impl::PollBus() {
  if (!bus) return;
  auto types = static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR);
  while (GstMessage* message = gst_bus_pop_filtered(bus, types)) {
    ended = true;
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
      LogError("playing", message);
      gst_element_set_state(pipeline, GST_STATE_READY);
      needsPreroll = true;
    }
    gst_message_unref(message);
  }
}

// Once a flushing seek has settled, an end-of-stream still queued on the
// bus belongs to the old position (it was posted before the flush reached
// the sinks): it must not end the new one. An end that the seek itself led
// to carries the seek's number and counts.
void CGraph::Impl::DropStaleEnd(guint32 seekSeqnum) {
  auto types = static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR);
  std::vector<GstMessage*> keep;
  while (GstMessage* message = gst_bus_pop_filtered(bus, types)) {
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS && gst_message_get_seqnum(message) != seekSeqnum)
      gst_message_unref(message);
    else
      keep.push_back(message);
  }
  for (GstMessage* message : keep) gst_bus_post(bus, message);  // for the next poll
}

bool CGraph::Impl::WaitSettled(int timeoutMs, GstState* state) {
  GstState current = GST_STATE_VOID_PENDING, pending = GST_STATE_VOID_PENDING;
  GstStateChangeReturn result =
      gst_element_get_state(pipeline, &current, &pending, static_cast<GstClockTime>(timeoutMs) * GST_MSECOND);
  if (state) *state = result == GST_STATE_CHANGE_ASYNC && pending != GST_STATE_VOID_PENDING ? pending : current;
  return result != GST_STATE_CHANGE_FAILURE;
}

void CGraph::Impl::Free() {
  if (pipeline) {
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
  }
  if (bus) gst_object_unref(bus);
  if (audioSink) gst_object_unref(audioSink);
  if (videoSink) gst_object_unref(videoSink);
  range.reset();
  *this = Impl{};
}

CGraph::CGraph() : impl_(std::make_unique<Impl>()) {}

CGraph::~CGraph() { Release(); }

int CGraph::RenderFile(const std::string& path, CVideoWindow* video, int timeoutMs) {
  Release();
  if (!graph::EnsureGstInitialised() || !IsReadableFile(path)) return -1;
  std::string uri = impl_->UriFor(path);
  if (uri.empty() || impl_->Build(uri, video) != 0 || impl_->Preroll(timeoutMs) != 0 ||
      impl_->InspectStreams() != 0) {
    Release();
    return -1;
  }
  impl_->ReadTimes();
  return 0;
}

void CGraph::Release() { impl_->Free(); }

bool CGraph::IsBuilt() const { return impl_->pipeline != nullptr; }

int CGraph::Run() {
  if (!impl_->pipeline) return -1;
  impl_->PollBus();
  if (impl_->needsPreroll && impl_->Preroll(kDefaultOpenTimeoutMs) != 0) return -1;
  return gst_element_set_state(impl_->pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE ? -1 : 0;
}

int CGraph::Halt() {
  if (!impl_->pipeline) return -1;
  impl_->PollBus();
  if (impl_->needsPreroll) return 0;  // already halted by an error
  return gst_element_set_state(impl_->pipeline, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE ? -1 : 0;
}

bool CGraph::IsRunning(int timeoutMs) {
  if (!impl_->pipeline) return false;
  impl_->PollBus();
  GstState state = GST_STATE_VOID_PENDING;
  return impl_->WaitSettled(timeoutMs, &state) && state == GST_STATE_PLAYING;
}

long long CGraph::GetPositionMs() {
  if (!impl_->pipeline) return -1;
  impl_->PollBus();
  if (impl_->ended) return GetDurationMs();
  gint64 position = 0;
  if (!gst_element_query_position(impl_->pipeline, GST_FORMAT_TIME, &position)) return -1;
  position = std::max<gint64>(0, position - impl_->startNs);
  if (impl_->durationNs > 0) position = std::min<gint64>(position, impl_->durationNs);
  return position / 1000000;
}

long long CGraph::GetDurationMs() {
  // Some parsers only estimate the duration once they have seen a few
  // frames: ask again while it is unknown.
  gint64 duration = 0;
  if (impl_->pipeline && impl_->durationNs <= 0 &&
      gst_element_query_duration(impl_->pipeline, GST_FORMAT_TIME, &duration) && duration > 0)
    impl_->durationNs = duration;
  return impl_->durationNs / 1000000;
}

int CGraph::SeekMs(long long ms) {
  if (!impl_->pipeline) return -1;
  impl_->PollBus();
  if (impl_->needsPreroll && impl_->Preroll(kDefaultOpenTimeoutMs) != 0) return -1;
  long long target = std::max(0LL, ms) * 1000000;
  if (impl_->durationNs > 0) target = std::min(target, impl_->durationNs);
  auto flags = static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
  GstEvent* seek = gst_event_new_seek(1.0, GST_FORMAT_TIME, flags, GST_SEEK_TYPE_SET, impl_->startNs + target,
                                      GST_SEEK_TYPE_NONE, GST_CLOCK_TIME_NONE);
  guint32 seqnum = gst_event_get_seqnum(seek);
  if (!gst_element_send_event(impl_->pipeline, seek)) return -1;
  impl_->WaitSettled(kSeekSettleMs, nullptr);
  impl_->ended = false;
  impl_->DropStaleEnd(seqnum);
  return 0;
}

int CGraph::SetVolume(int volume) {
  if (!impl_->pipeline || volume > 0 || volume < -10000) return -1;
  impl_->volume = volume;
  double gain = volume <= -10000 ? 0.0 : std::pow(10.0, volume / 2000.0);
  g_object_set(impl_->pipeline, "volume", gain, "mute", volume <= -10000, nullptr);
  return 0;
}

int CGraph::GetVolume() const { return impl_->pipeline ? impl_->volume : -1; }

bool CGraph::HasVideo() const { return impl_->hasVideo; }
bool CGraph::HasAudio() const { return impl_->hasAudio; }
int CGraph::GetVideoWidth() const { return impl_->videoW; }
int CGraph::GetVideoHeight() const { return impl_->videoH; }
