// CGraph: the graph service behind the graph movie back end. One graph
// plays one file: it finds the demuxer and decoders for it, sends the
// sound to the audio sink and the picture to a video frame sink (the
// video window).
//
// Audio sink: BRAMBLE_AUDIO_SINK, when set, is a GStreamer description of
// the sink (tests capture into a WAV file this way); otherwise the sound
// server's sink when one answers, else a silent sink that keeps real time.
//
// Times are milliseconds from the start of the stream (files whose first
// time stamp is not 0, such as MPEG program streams, count from it too).
// At the end of the file, and after an error while playing, the position
// is the duration, so whoever waits for the end sees it.
//
// The duration is exact for the files the kit reads itself (MIDI and WAVE
// through its sample sources) and for MPEG program and video streams
// (measured by their time stamps); for the rest it is the graph's, which
// may be an estimate: then it follows newer estimates, stays ahead of a
// position that passes it, and at the end is where the stream ended, or
// the estimate when the stream ended short of it.
//
// A stream from the network (an http: or https: URL: a station, or a file
// over HTTP) is built without waiting for the network: RenderFile returns
// at once, and what the stream says and what became of it is
// GetStreamStatus (kit/graph/stream_status.h). A station pauses by closing
// its connection and plays on from what is on air; its position counts up
// over what was heard, and it has no length. A file over HTTP seeks and
// has its length once the graph knows it. Lost streams reconnect.
//
// GStreamer lives in the module "gstreamer" (kit/module): CreateGraph makes
// a graph there, and gives none when the module is missing.
//
// UI thread only; the graph's streaming threads are its own.
#pragma once

#include <memory>
#include <string>

#include "kit/graph/stream_status.h"
#include "kit/sound/audio_tap.h"
#include "kit/sound/sound_options.h"

class IVideoFrameSink;

class CGraph {
 public:
  static constexpr int kDefaultOpenTimeoutMs = 5000;

  virtual ~CGraph() = default;

  // Builds the whole graph and waits, at most timeoutMs, until it is ready
  // to play. 0 = ready; -1 = the file cannot be read, has no stream we can
  // play, has a stream that cannot be decoded, or the wait ran out; always
  // -1 under BRAMBLE_NO_GRAPH=1, when the service counts as missing.
  // Frames go to video (may be null: no picture is decoded then).
  virtual int RenderFile(const std::string& path, IVideoFrameSink* video, int timeoutMs = kDefaultOpenTimeoutMs) = 0;
  virtual void Release() = 0;  // stops and frees the graph
  virtual bool IsBuilt() const = 0;

  virtual int Run() = 0;   // 0 = running (or about to)
  virtual int Halt() = 0;  // paused in place; 0 = done
  // True when the graph is running; waits at most timeoutMs for a state
  // change in progress.
  virtual bool IsRunning(int timeoutMs) = 0;

  virtual long long GetPositionMs() = 0;  // -1 when unknown
  virtual long long GetDurationMs() = 0;
  virtual int SeekMs(long long ms) = 0;   // absolute; 0 = done

  // Attenuation in hundredths of a decibel: 0 full, -10000 silence.
  virtual int SetVolume(int volume) = 0;
  virtual int GetVolume() const = 0;

  // What the user chose about the sound; applies at once to the graph
  // built (ReplayGain to every file in it, the equalizer) and to the next.
  // The output device is taken when a file is opened.
  virtual void SetSoundOptions(const SoundOptions& options) = 0;

  // The balance: -1 the left channel alone, 0 both (no balance stage in
  // the audio graph), 1 the right alone; kept for every next file. Only
  // the audio graph has one: a movie plays at the centre.
  virtual void SetBalance(double balance) = 0;

  // Gapless: the file to follow the open one at its last sample, opened
  // now ("" for none; one set before is let go). 0 = it will follow; -1 =
  // it cannot be joined (the files are not both sounds the kit decodes,
  // or it does not open): then the stream ends as usual.
  virtual int SetNextFile(const std::string& path) = 0;
  // True once each time a file set to follow has begun to sound, with its
  // path: from then on the position and the length are that file's.
  virtual bool TakeTrackChange(std::string& path) = 0;

  // The latest frames sent to the output (kit/sound/audio_tap.h); the
  // first call starts tapping, for this graph and every next file. False
  // while nothing is built.
  virtual bool ReadAudioTap(AudioTap& tap) = 0;

  // The graph's stages from the source on, by their GStreamer factory
  // names ("appsrc audioconvert ... pulsesink"); for what the log and the
  // tests say about a graph.
  virtual std::string DescribeStages() const = 0;

  // What a stream from the network says and how far it came, up to date
  // (read from the graph now); null for a file.
  virtual const StreamStatus* GetStreamStatus() = 0;

  virtual bool HasVideo() const = 0;
  virtual bool HasAudio() const = 0;
  virtual int GetVideoWidth() const = 0;
  virtual int GetVideoHeight() const = 0;
};

// A new graph, or null (logged) when the module is missing.
std::unique_ptr<CGraph> CreateGraph();
