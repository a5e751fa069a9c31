// CMovie: the movie facade. It builds the back end of the movie back-end
// kind fixed when the program is built (0 null, 1 graph, 2 AVI) and passes
// every operation through to it unchanged. Without a back end (an unknown
// kind) every operation answers as a failure would.
//
// A movie its back end cannot open may be taken over by a fallback (see
// FallbackMovieBackEndFor): for the graph, FFmpeg's back end plays what
// the graph cannot build. The fallback gets the placement the facade was
// given and serves until the next Open, which tries the kind's back end
// first again.
#pragma once

#include <functional>
#include <memory>

#include "media/movie_base.h"

class CMovie : public CMovieBase {
 public:
  // The fallback for a file the back end failed, or null for none.
  using Fallback = std::function<std::unique_ptr<CMovieBase>(const char* path)>;

  CMovie();  // back end of the built-in kind
  explicit CMovie(std::unique_ptr<CMovieBase> backEnd, Fallback fallback = nullptr);
  ~CMovie() override;

  // The back end playing the current file.
  CMovieBase* GetBackEnd() const { return active_; }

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
  int SetNextFile(const char* path) override;
  bool TakeTrackChange(std::string& path) override;
  void SetSoundOptions(const SoundOptions& options) override;
  bool ReadAudioTap(AudioTap& tap) override;
  void SetBalance(double balance) override;
  const StreamStatus* GetStreamStatus() override { return active_ ? active_->GetStreamStatus() : nullptr; }

 private:
  bool OpenWithFallback(const char* path);

  std::unique_ptr<CMovieBase> backEnd_;
  Fallback fallback_;
  std::unique_ptr<CMovieBase> taken_;  // the fallback now playing, if any
  CMovieBase* active_;
  int x_ = 0, y_ = 0, w_ = 0, h_ = 0;  // the placement, for a fallback
  bool fit_ = false;
  bool unusedFlag_ = false;  // referenced when there is no back end
};
