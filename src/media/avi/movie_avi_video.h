// CMovieAVIVIDEO: the picture of an AVI movie, a layer of the screen
// surface while it exists. The frame shown is the one of the movie clock's
// time; it is decoded only when that frame changes, so frames whose time
// passes between two draws are skipped. Play, Stop and the rest only track
// the transport state. UI thread only.
#pragma once

#include <memory>

#include "kit/avi/avi_stream.h"
#include "kit/avi/frame_decoder.h"
#include "kit/display/layer.h"
#include "kit/sound/sound_base.h"
#include "kit/surface/dib32.h"

class CAviFile;
class CMovieAVI;

class CMovieAVIVIDEO : public CLayer {
 public:
  explicit CMovieAVIVIDEO(CMovieAVI* owner) : owner_(owner) {}
  ~CMovieAVIVIDEO() override { CloseVideo(); }

  // 0 = picture ready. -1 without a video stream (HasStream false) or when
  // it cannot be decoded (HasStream true: the movie plays without picture).
  int OpenVideoStream(const CAviFile& file);
  void CloseVideo();
  bool HasStream() const { return stream_ != nullptr; }
  const CAviStream* Stream() const { return stream_.get(); }
  bool IsOpened() const { return opened_; }
  int VideoWidth() const { return videoW_; }  // the first frame's size
  int VideoHeight() const { return videoH_; }

  int Play();
  int Resume();
  int Stop();
  int Pause() { return Stop(); }
  bool IsPlaying() const { return playing_; }

  void SetPos(int x, int y);
  void SetSize(int w, int h, bool fit);

  void DecodeCurrentFrame();
  CDIB32* Plane() { return &plane_; }
  CDIB32* CopyToDIB();  // the current frame, copied into the DIB
  bool TakeFrameUpdated();  // true once after each newly decoded frame

  void OnDraw(CDIB32* target) override;

 private:
  bool ShowFrame(int sample);

  CMovieAVI* owner_;
  std::unique_ptr<CAviStream> stream_;
  std::unique_ptr<CAviFrameDecoder> decoder_;  // reads through stream_
  CDIB32 plane_;  // the decoded frame
  CDIB32 dib_;
  int movieX_ = 0, movieY_ = 0;
  int targetW_ = 0, targetH_ = 0;
  bool fit_ = false;
  int videoW_ = 0, videoH_ = 0;
  int lastSample_ = 0;
  StopCount stopCount_;
  bool opened_ = false;
  bool playing_ = false;
  bool frameUpdated_ = false;
};
