// CMovieBackEnd: what the program's own movie back ends (CMovieDSGB,
// CMovieAVI) share: where the picture goes (the movie rectangle and the
// options the media facade hands down), whether the open file has a
// picture and a sound track, and the outstanding stops with the position
// the first of them saved. A back end that must act on a new rectangle
// overrides SetPos or SetSize and calls these first. UI thread only.
#pragma once

#include "kit/sound/sound_base.h"
#include "media/movie_base.h"

class CMovieBackEnd : public CMovieBase {
 public:
  int Pause() override { return Stop(); }  // the same as Stop in every back end

  void SetPos(int x, int y) override;
  void SetSize(int w, int h, bool fit) override;  // a side <= 0 stays as it was
  bool& ShowFlag() override { return show_; }
  bool& KeepAspectFlag() override { return keepAspect_; }
  bool& CenterFlag() override { return center_; }
  bool HasAudio() override { return hasAudio_; }
  bool HasVideo() override { return hasVideo_; }

  int GetStopCount() const { return stopCount_.Value(); }

 protected:
  int movieX_ = 0, movieY_ = 0;    // top-left of the movie rectangle, window pixels
  int targetW_ = 0, targetH_ = 0;  // its size
  bool fit_ = false;
  bool keepAspect_ = false;
  bool center_ = false;
  bool show_ = false;
  bool hasVideo_ = false;
  bool hasAudio_ = false;
  StopCount stopCount_;
  int savedPos_ = 0;  // where the first outstanding stop halted
};
