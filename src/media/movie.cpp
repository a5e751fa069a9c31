#include "media/movie.h"

#include "media/movie_factory.h"

CMovie::CMovie() : backEnd_(CreateMovieBackEnd(BRAMBLE_MOVIE_BACKEND)) {}

CMovie::CMovie(std::unique_ptr<CMovieBase> backEnd) : backEnd_(std::move(backEnd)) {}

CMovie::~CMovie() = default;

int CMovie::Open(const char* path) { return backEnd_ ? backEnd_->Open(path) : -1; }
int CMovie::Close() { return backEnd_ ? backEnd_->Close() : -1; }
int CMovie::Play() { return backEnd_ ? backEnd_->Play() : -1; }
int CMovie::Resume() { return backEnd_ ? backEnd_->Resume() : -1; }
int CMovie::Stop() { return backEnd_ ? backEnd_->Stop() : -1; }
int CMovie::Pause() { return backEnd_ ? backEnd_->Pause() : -1; }
bool CMovie::IsPlaying() { return backEnd_ && backEnd_->IsPlaying(); }
int CMovie::SetLoop(bool loop) { return backEnd_ ? backEnd_->SetLoop(loop) : -1; }
int CMovie::GetCurrentPos() { return backEnd_ ? backEnd_->GetCurrentPos() : -1; }
int CMovie::SetCurrentPos(int ms) { return backEnd_ ? backEnd_->SetCurrentPos(ms) : -1; }
int CMovie::GetLength() { return backEnd_ ? backEnd_->GetLength() : -1; }
int CMovie::SetVolume(int volume) { return backEnd_ ? backEnd_->SetVolume(volume) : -1; }
int CMovie::GetVolume() { return backEnd_ ? backEnd_->GetVolume() : -1; }

void CMovie::SetPos(int x, int y) {
  if (backEnd_) backEnd_->SetPos(x, y);
}
bool& CMovie::ShowFlag() { return backEnd_ ? backEnd_->ShowFlag() : unusedFlag_; }
CPlane* CMovie::GetPlane() { return backEnd_ ? backEnd_->GetPlane() : nullptr; }
CDIB32* CMovie::GetDIB() { return backEnd_ ? backEnd_->GetDIB() : nullptr; }
void CMovie::SetSize(int w, int h, bool fit) {
  if (backEnd_) backEnd_->SetSize(w, h, fit);
}
bool& CMovie::KeepAspectFlag() { return backEnd_ ? backEnd_->KeepAspectFlag() : unusedFlag_; }
bool& CMovie::CenterFlag() { return backEnd_ ? backEnd_->CenterFlag() : unusedFlag_; }
bool CMovie::HasAudio() { return backEnd_ && backEnd_->HasAudio(); }
bool CMovie::HasVideo() { return backEnd_ && backEnd_->HasVideo(); }
