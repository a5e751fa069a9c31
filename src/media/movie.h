// CMovie: the movie facade. It builds the back end of the movie back-end
// kind fixed when the program is built (0 null, 1 graph, 2 AVI) and passes
// every operation through to it unchanged. Without a back end (an unknown
// kind) every operation answers as a failure would.
#pragma once

#include <memory>

#include "media/movie_base.h"

class CMovie : public CMovieBase {
 public:
  CMovie();  // back end of the built-in kind
  explicit CMovie(std::unique_ptr<CMovieBase> backEnd);
  ~CMovie() override;

  CMovieBase* GetBackEnd() const { return backEnd_.get(); }

  int Open(const char* path) override;
  int Close() override;
  int Play() override;
  int Resume() override;
  int Stop() override;
  int Pause() override;
  bool IsPlaying() override;
  int SetLoop(bool loop) override;
  int GetCurrentPos() override;
  int SetCurrentPos(int ms) override;
  int GetLength() override;
  int SetVolume(int volume) override;
  int GetVolume() override;

  void SetPos(int x, int y) override;
  bool& ShowFlag() override;
  CPlane* GetPlane() override;
  CDIB32* GetDIB() override;
  void SetSize(int w, int h, bool fit) override;
  bool& KeepAspectFlag() override;
  bool& CenterFlag() override;
  bool HasAudio() override;
  bool HasVideo() override;

 private:
  std::unique_ptr<CMovieBase> backEnd_;
  bool unusedFlag_ = false;  // referenced when there is no back end
};
