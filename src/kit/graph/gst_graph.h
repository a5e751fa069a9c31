// CGstGraph: CGraph over GStreamer, the module "gstreamer" (kit-internal).
// Building a graph for a file lives in graph_build_gst.cpp, driving it in
// graph_gst.cpp, its inner state in graph_impl.h.
#pragma once

#include <memory>

#include "kit/graph/graph.h"

class CGstGraph final : public CGraph {
 public:
  CGstGraph();
  ~CGstGraph() override;
  CGstGraph(const CGstGraph&) = delete;
  CGstGraph& operator=(const CGstGraph&) = delete;

  int RenderFile(const std::string& path, IVideoFrameSink* video, int timeoutMs) override;
  void Release() override;
  bool IsBuilt() const override;
  int Run() override;
  int Halt() override;
  bool IsRunning(int timeoutMs) override;
  long long GetPositionMs() override;
  long long GetDurationMs() override;
  int SeekMs(long long ms) override;
  int SetVolume(int volume) override;
  int GetVolume() const override;
  void SetSoundOptions(const SoundOptions& options) override;
  void SetBalance(double balance) override;
  int SetNextFile(const std::string& path) override;
  std::string DescribeStages() const override;
  bool ReadAudioTap(AudioTap& tap) override;
  bool TakeTrackChange(std::string& path) override;
  const StreamStatus* GetStreamStatus() override;
  bool HasVideo() const override;
  bool HasAudio() const override;
  int GetVideoWidth() const override;
  int GetVideoHeight() const override;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};
