// CMovieAVI: the movie back end that plays AVI files itself: the picture
// through the CMovieAVIVIDEO layer, the sound through CMovieAVIAUDIO, both
// following one movie clock. The position is the clock's reading plus an
// offset; the clock runs only while playing. UI thread only (the sound
// track's refill thread never calls back into the movie). Made for any
// container, it plays every movie FFmpeg reads: the graph's fallback.
#pragma once

#include <memory>
#include <string>

#include "kit/avi/avi_file.h"
#include "kit/avi/avi_stream_info.h"
#include "kit/base/smart_ptr.h"
#include "kit/timer/stopwatch.h"
#include "media/avi/movie_avi_audio.h"
#include "media/avi/movie_avi_video.h"
#include "media/movie_back_end.h"

class CMovieAVI : public CMovieBackEnd {
 public:
  explicit CMovieAVI(CAviFile::Containers containers = CAviFile::Containers::kAviOnly);
  ~CMovieAVI() override;

  int Open(const char* path) override;
  int Close() override;
  int Play() override;
  int Resume() override;
  int Stop() override;
  bool IsPlaying() override { return playing_; }
  int SetLoop(bool loop) override;
  int GetCurrentPos() override;
  int SetCurrentPos(int ms) override;
  int GetLength() override { return lengthMs_; }
  int SetVolume(int volume) override;
  int GetVolume() override;

  void SetPos(int x, int y) override;              // also moves the open picture
  CPlane* GetPlane() override;
  CDIB32* GetDIB() override;
  void SetSize(int w, int h, bool fit) override;  // also resizes the open picture

  // The parts of the open file, for the kit's tests and tools; null when closed.
  CMovieAVIVIDEO* Video() { return video_.get(); }
  CMovieAVIAUDIO* Audio() { return audio_.get(); }

 private:
  int FailOpen(const char* message);

  CAviFile::Containers containers_;
  std::unique_ptr<CMovieAVIVIDEO> video_;
  std::unique_ptr<CMovieAVIAUDIO> audio_;
  std::string fileName_;
  smart_ptr<CTimer> clock_;
  AVISTREAMINFOA streamInfo_;
  int lengthMs_ = 0;
  double fps_ = 0;
  int offset_ = 0;
  bool opened_ = false;
  bool loop_ = false;
  bool playing_ = false;
  int volume_ = 0;
};
