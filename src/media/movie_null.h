// CMovieNull: a movie back end that opens everything and plays nothing.
// It has neither picture nor sound; length and position are unknown (-1)
// and the volume is silence (-10000).
#pragma once

#include "media/movie_base.h"

class CMovieNull : public CMovieBase {
 public:
  int Open(const char*) override { return 0; }
  int Close() override { return 0; }
  int Play() override { return 0; }
  int Resume() override { return 0; }
  int Stop() override { return 0; }
  int Pause() override { return 0; }
  bool IsPlaying() override { return false; }
  int SetLoop(bool loop) override {
    loop_ = loop;
    return 0;
  }
  int GetCurrentPos() override { return -1; }
  int SetCurrentPos(int) override { return -1; }
  int GetLength() override { return -1; }
  int SetVolume(int) override { return -1; }
  int GetVolume() override { return -10000; }

  void SetPos(int, int) override {}
  bool& ShowFlag() override { return show_; }
  CPlane* GetPlane() override { return nullptr; }
  CDIB32* GetDIB() override { return nullptr; }
  void SetSize(int, int, bool) override {}
  bool& KeepAspectFlag() override { return keepAspect_; }
  bool& CenterFlag() override { return center_; }
  bool HasAudio() override { return false; }
  bool HasVideo() override { return false; }

 private:
  bool loop_ = false;
  // Flags handed out by reference; nothing reads them.
  bool show_ = false;
  bool keepAspect_ = false;
  bool center_ = false;
};
