// CMovieDSGB: the movie back end that plays every file through the graph
// service: sound files and movies alike. The picture goes to a video window
// laid over the skin's movie rectangle; as a layer of the screen surface it
// fills that rectangle with the colour key 0xFF00FF on every frame, so the
// player's own drawing leaves it to the video window.
//
// Outstanding stops follow CSoundBase's rule. UI thread only.
#pragma once

#include <memory>

#include "kit/display/layer.h"
#include "kit/graph/graph.h"
#include "kit/video/video_window.h"
#include "media/movie_back_end.h"
#include "media/video_layout.h"

class CMovieDSGB : public CMovieBackEnd, public CLayer {
 public:
  static constexpr int kStateWaitMs = 1000;
  static constexpr std::uint32_t kColorKey = 0xFF00FF;

  CMovieDSGB();
  ~CMovieDSGB() override;

  int Open(const char* path) override;
  int Close() override;
  int Play() override;
  int Resume() override;
  int Stop() override;
  bool IsPlaying() override;
  int SetLoop(bool) override { return 0; }
  int GetCurrentPos() override;
  int SetCurrentPos(int ms) override;
  int GetLength() override;
  int SetVolume(int volume) override;
  int GetVolume() override;

  CPlane* GetPlane() override { return nullptr; }
  CDIB32* GetDIB() override { return nullptr; }
  void SetSize(int w, int h, bool fit) override;  // the picture is laid out anew
  int SetNextFile(const char* path) override;
  bool TakeTrackChange(std::string& path) override;
  void SetSoundOptions(const SoundOptions& options) override;
  bool ReadAudioTap(AudioTap& tap) override { return opened_ && graph_->ReadAudioTap(tap); }
  void SetBalance(double balance) override;
  const StreamStatus* GetStreamStatus() override { return opened_ ? graph_->GetStreamStatus() : nullptr; }

  void OnDraw(CDIB32* target) override;

  const CVideoWindow& GetVideoWindow() const { return videoWindow_; }
  CVideoWindow& GetVideoWindow() { return videoWindow_; }
  const VideoLayout& GetLayout() const { return layout_; }
  int GetVideoWidth() const { return graph_ ? graph_->GetVideoWidth() : 0; }
  int GetVideoHeight() const { return graph_ ? graph_->GetVideoHeight() : 0; }

 private:
  void SeekTo(int ms);
  void LayOut();
  void ShowPicture();

  // The video window outlives the graph: frames arrive until it is freed.
  CVideoWindow videoWindow_;
  std::unique_ptr<CGraph> graph_;  // made by the first Open
  bool opened_ = false;  // the graph was built: control and seeking exist
  SoundOptions options_;  // for every graph made
  double balance_ = 0;
  bool layoutDirty_ = false;
  VideoLayout layout_;
};
