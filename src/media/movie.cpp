/*
 * Forwards each movie call to active_, which points at backEnd_ or, after a takeover, at taken_.
 * Open decides between them: it tries backEnd_ first and asks fallback_ only when that fails.
 * SetPos and SetSize also store the placement here, because a fallback is made later, inside Open,
 * and has not seen those calls.
 */
#include "media/movie.h"

#include "media/movie_factory.h"

CMovie::CMovie()
    : CMovie(CreateMovieBackEnd(BRAMBLE_MOVIE_BACKEND),
             [](const char* path) { return FallbackMovieBackEndFor(BRAMBLE_MOVIE_BACKEND, path); }) {}

// active_ is declared after backEnd_, so backEnd_ is already set when active_ reads it; a null
// back end leaves both null.
CMovie::CMovie(std::unique_ptr<CMovieBase> backEnd, Fallback fallback)
    : backEnd_(std::move(backEnd)), fallback_(std::move(fallback)), active_(backEnd_.get()) {}

CMovie::~CMovie() = default;

int CMovie::Open(const char* path) {
  if (!backEnd_) return -1;
  // active_ points at taken_ here, so the two must change together; flag references obtained from
  // the fallback end with it.
  if (taken_) {
    taken_.reset();
    active_ = backEnd_.get();
  }
  int result = backEnd_->Open(path);
  // When the fallback fails too, the caller gets the first back end's result, not the fallback's.
  if (result != 0 && OpenWithFallback(path)) return 0;
  return result;
}

// A fallback counts only when it shows the picture: a file the graph
// refused for a sound or picture no decoder knows stays refused.
bool CMovie::OpenWithFallback(const char* path) {
  std::unique_ptr<CMovieBase> fallback = fallback_ && path ? fallback_(path) : nullptr;
  if (!fallback) return false;
  fallback->SetPos(x_, y_);
  fallback->SetSize(w_, h_, fit_);
  fallback->KeepAspectFlag() = backEnd_->KeepAspectFlag();
  fallback->CenterFlag() = backEnd_->CenterFlag();
  fallback->ShowFlag() = backEnd_->ShowFlag();
  // A rejected fallback is destroyed on return, and active_ still points at backEnd_.
  if (fallback->Open(path) != 0 || !fallback->HasVideo()) return false;
  backEnd_->Close();
  taken_ = std::move(fallback);
  active_ = taken_.get();
  return true;
}

int CMovie::Close() { return active_ ? active_->Close() : -1; }
int CMovie::Play() { return active_ ? active_->Play() : -1; }
int CMovie::Resume() { return active_ ? active_->Resume() : -1; }
int CMovie::Stop() { return active_ ? active_->Stop() : -1; }
int CMovie::Pause() { return active_ ? active_->Pause() : -1; }
bool CMovie::IsPlaying() { return active_ && active_->IsPlaying(); }
int CMovie::SetNextFile(const char* path) { return active_ ? active_->SetNextFile(path) : -1; }
bool CMovie::TakeTrackChange(std::string& path) { return active_ && active_->TakeTrackChange(path); }
bool CMovie::ReadAudioTap(AudioTap& tap) { return active_ && active_->ReadAudioTap(tap); }
void CMovie::SetBalance(double balance) {
  if (active_) active_->SetBalance(balance);
}
void CMovie::SetSoundOptions(const SoundOptions& options) {
  if (active_) active_->SetSoundOptions(options);
}
int CMovie::SetLoop(bool loop) { return active_ ? active_->SetLoop(loop) : -1; }
int CMovie::GetCurrentPos() { return active_ ? active_->GetCurrentPos() : -1; }
int CMovie::SetCurrentPos(int ms) { return active_ ? active_->SetCurrentPos(ms) : -1; }
int CMovie::GetLength() { return active_ ? active_->GetLength() : -1; }
int CMovie::SetVolume(int volume) { return active_ ? active_->SetVolume(volume) : -1; }
int CMovie::GetVolume() { return active_ ? active_->GetVolume() : -1; }

void CMovie::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  if (active_) active_->SetPos(x, y);
}
// Without a back end the three flag accessors share unusedFlag_, so a value written through one is
// read back through the others.
bool& CMovie::ShowFlag() { return active_ ? active_->ShowFlag() : unusedFlag_; }
CPlane* CMovie::GetPlane() { return active_ ? active_->GetPlane() : nullptr; }
CDIB32* CMovie::GetDIB() { return active_ ? active_->GetDIB() : nullptr; }
void CMovie::SetSize(int w, int h, bool fit) {
  // Only positive sides are remembered: after 320x240, SetSize(640, 0, true) leaves w_ 640 and h_
  // 240, while active_ gets the raw 640 and 0.
  if (w > 0) w_ = w;
  if (h > 0) h_ = h;
  fit_ = fit;
  if (active_) active_->SetSize(w, h, fit);
}
bool& CMovie::KeepAspectFlag() { return active_ ? active_->KeepAspectFlag() : unusedFlag_; }
bool& CMovie::CenterFlag() { return active_ ? active_->CenterFlag() : unusedFlag_; }
bool CMovie::HasAudio() { return active_ && active_->HasAudio(); }
bool CMovie::HasVideo() { return active_ && active_->HasVideo(); }
