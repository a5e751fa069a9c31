// CGstGraph's inner state and steps (GStreamer code; kit-internal).
#pragma once

#include <gst/gst.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "kit/sound/audio_tap.h"
#include "kit/graph/gst_graph.h"
#include "kit/graph/graph_app_source.h"
#include "kit/graph/graph_sample_feed.h"
#include "kit/graph/graph_stream.h"
#include "kit/sound/sample_source.h"

namespace graph {
// The latest frames sent to the audio sink (kit/sound/audio_tap.h).
struct TapRing {
  std::mutex lock;
  AudioTap tap;
  size_t next = 0;  // the oldest frame, where the next goes
  void Put(GstPad* pad, GstBuffer* buffer);  // streaming thread
  void Read(AudioTap& out);
};

constexpr int kSeekSettleMs = 1000;
// A graph that makes no progress for this long before preroll has stalled.
constexpr int kPrerollIdleMs = 1200;
void LogBusError(const char* when, GstMessage* message);
// Adds the elements to the pipeline and links them in order; false, with
// every element freed, when one is missing or they do not link.
bool AddChain(GstElement* pipeline, const std::vector<GstElement*>& chain);
}  // namespace graph

// The graph an audio-only file gets instead of playbin: its source, the
// parser and decoder it needs (none for the kit's decoded samples), the
// converters, a volume stage when the sink has none, the sink.
enum class AudioGraph {
  kNone,        // not audio only: playbin builds the graph
  kSamples,     // the feed gives decoded samples
  kMpegAudio,   // the feed gives MPEG audio frames
};

struct CGstGraph::Impl {
  GstElement* pipeline = nullptr;
  GstElement* volumeControl = nullptr;  // what has the "volume" and "mute" properties
  GstElement* outputFormat = nullptr;   // the audio graph's format for the sink (the pipeline's)
  GstElement* equalizer = nullptr;      // the equalizer stage when it is in the graph (the pipeline's)
  GstElement* balanceStage = nullptr;   // the balance stage, likewise
  GstElement* stagesEnd = nullptr;      // what follows the optional stages in the audio graph
  double balance = 0;                   // -1 left only, 0 centre, 1 right only; kept across files
  // The stages are taken out or put in on a streaming thread.
  std::shared_ptr<std::mutex> stagesLock = std::make_shared<std::mutex>();
  // The tap, once asked for: kept across files (its ring outlives each
  // pipeline's probe).
  std::shared_ptr<graph::TapRing> tapRing;
  bool tapped = false;  // this pipeline's sink has the probe
  GstBus* bus = nullptr;
  GstElement* audioSink = nullptr;  // our own references
  GstElement* videoSink = nullptr;
  long long startNs = 0;
  gint64 lastPositionNs = 0;  // the graph's latest answer (QueryPosition)
  gint64 positionAtNs = 0;    // when it came, monotonic; 0: ask again
  long long durationNs = 0;
  int videoW = 0;
  int videoH = 0;
  int volume = 0;
  bool hasVideo = false;
  bool hasAudio = false;
  bool ended = false;          // end of file or an error while playing
  bool needsPreroll = false;   // an error dropped the graph to READY
  std::unique_ptr<graph::AppSource> feed;  // in place of the file; outlives the pipeline
  std::unique_ptr<graph::NetworkStream> stream;  // for a URL: the network's side of it
  AudioGraph audioGraph = AudioGraph::kNone;
  bool movieGraph = false;  // not audio only, and our own graph rather than playbin
  struct {
    int video = 0, audio = 0;
  } movieStreams;  // the streams of each kind the movie graph's decoder found
  // The length known before the graph is built: exact (a kit source, time
  // stamps measured), or else an estimate from the file's headers.
  long long knownDurationNs = 0;
  bool durationExact = false;  // the length is final, whatever the parsers say
  bool durationStale = false;  // a parser has a new estimate
  SoundOptions options;   // kept across files
  std::string path;       // the file opened
  double fileGain = 1.0;  // its ReplayGain, in the volume stage (the kit's samples carry their own)
  // Gapless: where the track being heard starts on the stream's time line
  // (positions and the length are that track's), and whether one began
  // since the owner last asked.
  long long trackStartNs = 0;
  std::string trackName;
  bool trackChanged = false;

  // Building: the readable file, its source, the graph, preroll, streams.
  int Open(const std::string& path, IVideoFrameSink* video, int timeoutMs);
  int OpenStream(const std::string& url, IVideoFrameSink* video);
  std::string UriFor(const std::string& path);
  std::string WaveUri(const std::string& path, const std::string& fileUri);
  std::string MpegAudioUri(const std::string& path, std::uint64_t offset, std::uint64_t size);
  std::string Feed(std::unique_ptr<CSampleSource> source, const std::string& path, bool exact);
  int Build(const std::string& uri, IVideoFrameSink* video);
  int BuildPlaybin(const std::string& uri, IVideoFrameSink* video);
  int BuildAudioGraph();
  int BuildMovieGraph(const std::string& uri, IVideoFrameSink* video);
  static void OnMovieStream(GstElement* decoder, GstPad* stream, gpointer self);
  // The converters, the held output format, the optional stages, a volume
  // stage when the sink has none, and the sink: how every graph of our
  // own ends.
  std::vector<GstElement*> MakeSoundEnd();
  void HoldOutputFormat();
  int Preroll(int timeoutMs);
  int InspectStreams();
  void ReadTimes(const std::string& path);
  double GainFor(const std::string& file) const;  // its ReplayGain factor
  void ApplyVolume();
  static GstElement* MakeEqualizer();
  GstElement* MakePlaybinEqualizer();  // sets equalizer; null when it cannot be made
  void SetBands();
  void SetBandsLocked();
  void PlaceStages();  // in or out of the audio graph as the options and the balance say
  bool WantsBalance() const;
  static GstElement* MakeBalance();
  void SetBalanceLocked();
  std::vector<GstElement*> StageChain() const;  // the output format, the stages, what follows
  void Tap();             // the probe on the sink, when the tap was asked for
  static GstPadProbeReturn OnTapBuffer(GstPad* pad, GstPadProbeInfo* info, gpointer ring);
  static GstPadProbeReturn OnIdle(GstPad* pad, GstPadProbeInfo* info, gpointer self);
  graph::SampleFeed* Samples() const;  // the feed when the kit decodes the sound
  void FollowTracks(long long positionNs);  // the tracks begun by then are heard
  bool QueryPosition(gint64& position);
  void PollBus();
  void NoteEnd();
  void DropStaleEnd(guint32 seekSeqnum);
  void Free();
  bool WaitSettled(int timeoutMs, GstState* state);
};
