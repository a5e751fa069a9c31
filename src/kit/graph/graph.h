// CGraph: the graph service behind the graph movie back end. One graph
// plays one file: it finds the demuxer and decoders for it, sends the
// sound to the audio sink and the picture to a CVideoWindow.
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
// UI thread only; the graph's streaming threads are its own.
#pragma once

#include <memory>
#include <string>

class CVideoWindow;

class CGraph {
 public:
  static constexpr int kDefaultOpenTimeoutMs = 5000;

  CGraph();
  ~CGraph();
  CGraph(const CGraph&) = delete;
  CGraph& operator=(const CGraph&) = delete;

  // Builds the whole graph and waits, at most timeoutMs, until it is ready
  // to play. 0 = ready; -1 = the file cannot be read, has no stream we can
  // play, has a stream that cannot be decoded, or the wait ran out; always
  // -1 under BRAMBLE_NO_GRAPH=1, when the service counts as missing.
  // Frames go to video (may be null: no picture is decoded then).
  int RenderFile(const std::string& path, CVideoWindow* video, int timeoutMs = kDefaultOpenTimeoutMs);
  void Release();  // stops and frees the graph
  bool IsBuilt() const;

  int Run();   // 0 = running (or about to)
  int Halt();  // paused in place; 0 = done
  // True when the graph is running; waits at most timeoutMs for a state
  // change in progress.
  bool IsRunning(int timeoutMs);

  long long GetPositionMs();  // -1 when unknown
  long long GetDurationMs();
  int SeekMs(long long ms);   // absolute; 0 = done

  // Attenuation in hundredths of a decibel: 0 full, -10000 silence.
  int SetVolume(int volume);
  int GetVolume() const;

  bool HasVideo() const;
  bool HasAudio() const;
  int GetVideoWidth() const;
  int GetVideoHeight() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
