// Building a graph for a file: for an audio-only file one of its own
// (graph_audio_gst.cpp), for the rest of the local files shown in a video
// window another (graph_movie_gst.cpp); for what remains GStreamer's
// playbin, trimmed to what
// a file needs: no subtitle, visualisation, deinterlacing or colour-balance
// stages, our own BGRx conversion for the picture, and a software volume
// stage only when the audio sink has no volume of its own.
#include <algorithm>
#include <chrono>

#include "kit/base/error_log.h"
#include "kit/graph/graph_decoder_threads.h"
#include "kit/graph/graph_impl.h"
#include "kit/graph/graph_kit_sources.h"
#include "kit/graph/graph_range_source.h"
#include "kit/graph/graph_sample_feed.h"
#include "kit/graph/graph_sinks.h"
#include "kit/graph/preroll_watch.h"
#include "kit/location/location.h"
#include "kit/mediafile/adts.h"
#include "kit/mediafile/header_check.h"
#include "kit/mediafile/media_sniff.h"
#include "kit/mediafile/mpeg_audio.h"
#include "kit/file/regular_file.h"
#include "kit/mediafile/riff_wave.h"
#include "kit/probe/stream_duration.h"

namespace {

constexpr unsigned kFlagVideo = 1 << 0;
constexpr unsigned kFlagAudio = 1 << 1;
constexpr unsigned kFlagSoftVolume = 1 << 4;
constexpr unsigned kFlagNativeVideo = 1 << 6;
constexpr int kPrerollCheckMs = 100;  // how often a quiet graph is looked at

long long NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string FileUri(const std::string& path) {
  gchar* uri = gst_filename_to_uri(path.c_str(), nullptr);
  if (!uri) return {};
  std::string result(uri);
  g_free(uri);
  return result;
}

void OnSourceSetup(GstElement*, GstElement* source, gpointer feed) {
  static_cast<graph::AppSource*>(feed)->Attach(source);
}

bool IsMissingPlugin(GstMessage* message) {
  const GstStructure* s = gst_message_get_structure(message);
  return GST_MESSAGE_TYPE(message) == GST_MESSAGE_ELEMENT && s && gst_structure_has_name(s, "missing-plugin");
}

}  // namespace

namespace graph {
void LogBusError(const char* when, GstMessage* message) {
  GError* error = nullptr;
  gst_message_parse_error(message, &error, nullptr);
  CErrorLog::Out("graph: %s: %s", when, error ? error->message : "?");
  g_clear_error(&error);
}
}  // namespace graph

int CGstGraph::Impl::Open(const std::string& path, IVideoFrameSink* video, int timeoutMs) {
  if (location::IsUrl(path)) return OpenStream(path, video);
  if (!IsReadableRegularFile(path)) return -1;  // before a graph could block on it
  if (!media_header::MayOpen(path, "graph")) return -1;
  std::string uri = UriFor(path);
  if (uri.empty() || Build(uri, video) != 0 || Preroll(timeoutMs) != 0 || InspectStreams() != 0) return -1;
  HoldOutputFormat();
  Tap();
  ReadTimes(path);
  this->path = path;
  if (audioGraph != AudioGraph::kSamples) fileGain = GainFor(path);
  return 0;
}

// A URL goes to playbin's HTTP source; the stream connects on its own
// (graph_stream.h). Until its first buffers are in it counts as sound.
int CGstGraph::Impl::OpenStream(const std::string& url, IVideoFrameSink* video) {
  if (Build(url, video) != 0) return -1;
  path = url;
  hasAudio = true;
  Tap();
  stream = std::make_unique<graph::NetworkStream>(pipeline, bus, url, [this] { InspectStreams(); });
  stream->Start();
  return 0;
}

// Who reads the file. The kit's own decoded samples come first (see
// graph_kit_sources.h); MIDI never reaches the graph's own MIDI parser,
// which applies the last tempo to the whole piece and fails on hostile
// files. MPEG program and video streams are measured by their time stamps,
// which the graph's parsers only estimate, and so is Matroska, whose header
// may promise more than its streams hold; ADTS AAC by counting its frames,
// which its parser does only as it plays. An MP3 the kit cannot decode
// goes to the MPEG audio parser as the audio between its tags.
std::string CGstGraph::Impl::UriFor(const std::string& path) {
  MediaFileKind kind = SniffMediaFile(path);
  if (std::unique_ptr<CSampleSource> source = graph::OpenKitSource(path, kind))
    return Feed(std::move(source), path, graph::KitSourceLengthIsExact(path, kind));
  if (kind == MediaFileKind::kMidi) return "";
  std::string uri = FileUri(path);
  if (kind == MediaFileKind::kMpegProgram || kind == MediaFileKind::kMpegVideo || kind == MediaFileKind::kMatroska) {
    knownDurationNs = probe::MeasureDurationNs(path);
    durationExact = knownDurationNs > 0;
  }
  if (AdtsInfo adts = kind == MediaFileKind::kOther ? ReadAdtsInfo(path) : AdtsInfo{}; adts.isAdts) {
    knownDurationNs = static_cast<long long>(adts.DurationNs());
    durationExact = knownDurationNs > 0;
    return uri;
  }
  if (kind == MediaFileKind::kOther) {
    MpegAudioInfo mpeg = ReadMpegAudioInfo(path);
    if (mpeg.isMpegAudio && mpeg.startsAtTheTags) return MpegAudioUri(path, mpeg.audioOffset, mpeg.audioBytes);
  }
  if (kind != MediaFileKind::kWave || uri.rfind("file:", 0) != 0) return uri;
  return WaveUri(path, uri);
}

// MPEG audio inside a RIFF wrapper goes to the MPEG parser as a byte
// range. The rest of the WAVE files the kit could not decode is read by
// the graph in push mode: in pull mode its WAV reader trips over an
// odd-sized last chunk and its pad byte (8-bit WAVs with an odd sample
// count, RIFF-wrapped MP3).
std::string CGstGraph::Impl::WaveUri(const std::string& path, const std::string& fileUri) {
  RiffWaveInfo riff = ReadRiffWaveInfo(path);
  if (riff.hasData && riff.IsMpegAudio()) {
    knownDurationNs = static_cast<long long>(riff.DurationNs());
    return MpegAudioUri(path, riff.dataOffset, riff.dataSize);
  }
  return "pushfile:" + fileUri.substr(5);
}

std::string CGstGraph::Impl::MpegAudioUri(const std::string& path, std::uint64_t offset, std::uint64_t size) {
  auto range = std::make_unique<graph::RangeSource>();
  bool opened = range->Open(path, offset, size);
  feed = std::move(range);
  audioGraph = AudioGraph::kMpegAudio;
  return opened ? "appsrc://" : "";
}

std::string CGstGraph::Impl::Feed(std::unique_ptr<CSampleSource> source, const std::string& path, bool exact) {
  auto samples = std::make_unique<graph::SampleFeed>(graph::FeedTrack{std::move(source), GainFor(path), path, exact});
  knownDurationNs = samples->DurationNs();
  durationExact = exact;
  feed = std::move(samples);
  audioGraph = AudioGraph::kSamples;
  return "appsrc://";
}

int CGstGraph::Impl::Build(const std::string& uri, IVideoFrameSink* video) {
  audioSink = graph::MakeAudioSink(options.output);
  if (!audioSink) return -1;
  gst_object_ref_sink(audioSink);
  int result = audioGraph != AudioGraph::kNone ? BuildAudioGraph()
               : video && uri.rfind("file:", 0) == 0 ? BuildMovieGraph(uri, video)
                                                      : BuildPlaybin(uri, video);
  if (pipeline) bus = gst_element_get_bus(pipeline);
  return result;
}

int CGstGraph::Impl::BuildPlaybin(const std::string& uri, IVideoFrameSink* video) {
  pipeline = gst_element_factory_make("playbin", nullptr);
  videoSink = video ? graph::MakeVideoSink(video) : nullptr;
  if (!pipeline || (video && !videoSink)) return -1;
  if (videoSink) gst_object_ref_sink(videoSink);
  volumeControl = pipeline;
  unsigned flags = kFlagAudio;
  if (!graph::HasOwnVolume(audioSink)) flags |= kFlagSoftVolume;
  if (videoSink) flags |= kFlagVideo | kFlagNativeVideo;
  g_object_set(pipeline, "uri", uri.c_str(), "flags", flags, "audio-sink", audioSink, nullptr);
  if (videoSink) {
    g_object_set(pipeline, "video-sink", videoSink, nullptr);
    graph::SetDecoderThreadsBySize(pipeline);
  }
  if (GstElement* filter = options.equalizer.enabled ? MakePlaybinEqualizer() : nullptr) {
    SetBandsLocked();
    g_object_set(pipeline, "audio-filter", filter, nullptr);
  }
  if (feed) g_signal_connect(pipeline, "source-setup", G_CALLBACK(OnSourceSetup), feed.get());
  return 0;
}

// Pauses the graph and waits until every sink holds its first buffer, or
// for the first error, a missing decoder, a stall (see PrerollWatch) or
// the time-out.
int CGstGraph::Impl::Preroll(int timeoutMs) {
  needsPreroll = false;
  if (gst_element_set_state(pipeline, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE) {
    PollBus();
    return -1;
  }
  auto deadline = NowMs() + timeoutMs;
  graph::PrerollWatch watch(graph::kPrerollIdleMs, NowMs(), graph::ProcessCpuMs());
  for (;;) {
    long long left = std::min<long long>(deadline - NowMs(), kPrerollCheckMs);
    GstMessage* message = left > 0 ? gst_bus_timed_pop(bus, left * GST_MSECOND) : nullptr;
    if (!message) {
      bool timeUp = NowMs() >= deadline;
      if (!timeUp && !watch.Stalled(NowMs(), graph::ProcessCpuMs())) continue;
      CErrorLog::Out("graph: no preroll (%s)", timeUp ? "time-out" : "the graph stalled");
      return -1;
    }
    watch.OnMessage(NowMs(), graph::ProcessCpuMs());
    GstMessageType type = GST_MESSAGE_TYPE(message);
    bool done = type == GST_MESSAGE_ASYNC_DONE && GST_MESSAGE_SRC(message) == GST_OBJECT(pipeline);
    bool failed = type == GST_MESSAGE_ERROR || type == GST_MESSAGE_EOS || IsMissingPlugin(message);
    if (type == GST_MESSAGE_ERROR) graph::LogBusError("open", message);
    if (IsMissingPlugin(message)) CErrorLog::Out("graph: a stream has no decoder");
    gst_message_unref(message);
    if (failed) return -1;
    if (done) return 0;
  }
}

// Sound and picture count as rendered when their sink negotiated a format;
// a stream that exists but did not reach its sink fails the whole file.
int CGstGraph::Impl::InspectStreams() {
  gint videoStreams = 0, audioStreams = 1;  // an audio graph has its one
  if (movieGraph) {
    videoStreams = movieStreams.video;
    audioStreams = movieStreams.audio;
  } else if (audioGraph == AudioGraph::kNone) {
    g_object_get(pipeline, "n-video", &videoStreams, "n-audio", &audioStreams, nullptr);
  }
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

// Positions count from the first time stamp. The length known before the
// graph was built comes first; else the graph's; else, for an MP3 without
// a frame count (the MPEG parser estimates it only after many frames),
// the audio between its tags at the first frame's bitrate.
void CGstGraph::Impl::ReadTimes(const std::string& path) {
  gint64 position = 0, duration = 0;
  startNs = gst_element_query_position(pipeline, GST_FORMAT_TIME, &position) && position > 0 ? position : 0;
  durationNs = gst_element_query_duration(pipeline, GST_FORMAT_TIME, &duration) && duration > 0 ? duration : 0;
  if (durationExact || durationNs <= 0) durationNs = knownDurationNs;
  if (durationNs <= 0 && hasAudio && !hasVideo) durationNs = static_cast<long long>(ReadMpegAudioInfo(path).DurationNs());
}
