// Sample sources of the kit (CSampleSource) played by a graph, one after
// the other: their frames go out as raw audio with time stamps on one
// continuous time line through an app source that seeks in time, so
// volume, sink and transport stay the graph's. For the sounds the kit
// decodes itself (MIDI, WAVE, MP3, FLAC, Ogg; see graph_kit_sources.h).
//
// Gapless: a track set to follow the current one starts at the frame after
// its last, in the streaming thread; a change of rate or channels is a
// change of caps on the way, which the converters after the source take
// in their stride. The track before stays open until whoever follows the
// time line has seen the next one begin (TakeBegun), so a seek back into
// its last moments still finds it.
//
// GStreamer code; kit-internal. The streaming thread reads, the graph's
// thread sets the next track, takes begun ones and seeks: one lock.
#pragma once

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "kit/graph/graph_app_source.h"
#include "kit/sound/sample_source.h"

namespace graph {

struct FeedTrack {
  std::unique_ptr<CSampleSource> source;
  double gain = 1.0;  // applied to every sample (the file's ReplayGain)
  std::string name;   // whatever the caller knows it by
  bool exactLength = true;  // else the source's length is an estimate
  long long startNs = 0;  // where it starts on the feed's time line

  long long DurationNs() const;
};

// A track that began in the stream, as the time line knows it.
struct BegunTrack {
  long long startNs = 0;
  long long durationNs = 0;
  std::string name;
  bool exactLength = true;
};

class SampleFeed : public AppSource {
 public:
  explicit SampleFeed(FeedTrack first);
  void Attach(GstElement* appsrc) override;
  long long DurationNs() const { return duration_; }  // the first track's

  // The track to follow the current one (a null source: none, and the
  // stream ends with the current one). Replaces one set before.
  void SetNext(FeedTrack next);
  // The earliest track that began in the stream and was not taken yet.
  bool PeekBegun(BegunTrack& track);
  // Takes it: the track before it is let go.
  void TakeBegun();
  // Each track's gain anew, by its name.
  void Regain(const std::function<double(const std::string& name)>& gainOf);

 private:
  static void OnNeedData(GstAppSrc* appsrc, guint length, gpointer self);
  static gboolean OnSeekData(GstAppSrc* appsrc, guint64 timeNs, gpointer self);
  static GstCaps* Caps(const CSampleSource& source);
  GstBuffer* ReadBlock(GstAppSrc* appsrc);
  bool FollowWithNext(GstAppSrc* appsrc);  // at the current track's end
  void BackToPrevious();                   // a seek before the current track's start

  std::mutex lock_;
  FeedTrack current_;
  FeedTrack next_;
  FeedTrack previous_;  // until the time line has seen current_ begin
  std::deque<BegunTrack> begun_;
  long long duration_ = 0;
};

}  // namespace graph
