/*
 * Open renders a file through graph_, which is created once and reused, with videoWindow_
 * receiving the picture. The transport calls check opened_ first, because it is true only while
 * graph_ exists. A new size just sets layoutDirty_, and the next OnDraw moves the window.
 */
#include "media/movie_dsgb.h"

#include "kit/surface/dib32.h"

CMovieDSGB::CMovieDSGB() = default;

CMovieDSGB::~CMovieDSGB() { Close(); }

int CMovieDSGB::Open(const char* path) {
  // A null path is refused before Close, so the file already open stays open.
  if (!path) return -1;
  Close();
  if (!graph_) graph_ = CreateGraph();
  if (!graph_) return -1;
  graph_->SetSoundOptions(options_);
  graph_->SetBalance(balance_);
  // Close has already cleared opened_, so after a failure here the transport calls answer -1.
  if (graph_->RenderFile(path, &videoWindow_) != 0) return -1;
  opened_ = true;
  hasAudio_ = graph_->HasAudio();
  if (graph_->HasVideo()) ShowPicture();
  layoutDirty_ = true;
  return 0;
}

void CMovieDSGB::ShowPicture() {
  hasVideo_ = true;
  videoWindow_.SetOwner(CVideoWindow::GetDefaultOwner());
  // The window stays empty until OnDraw sees layoutDirty_ and gives it its real place.
  videoWindow_.SetWindowPosition(0, 0, 0, 0);
  videoWindow_.SetVisible(true);
  layoutDirty_ = true;
}

int CMovieDSGB::Close() {
  if (opened_) graph_->Halt();
  videoWindow_.SetVisible(false);
  videoWindow_.SetOwner(nullptr);
  if (graph_) graph_->Release();
  // Frames can arrive until the graph is released, so the last one is cleared only afterwards.
  videoWindow_.ClearFrame();
  opened_ = hasVideo_ = hasAudio_ = false;
  return 0;
}

void CMovieDSGB::SeekTo(int ms) { graph_->SeekMs(ms); }

int CMovieDSGB::Play() {
  if (!opened_) return -1;
  Stop();
  SeekTo(0);
  graph_->Run();
  stopCount_.Clear();
  return 0;
}

int CMovieDSGB::Resume() {
  if (!opened_) return -1;
  // OnResume comes first so that the resume is counted even when the graph is already running.
  if (!stopCount_.OnResume() || IsPlaying()) return 0;
  // Copied first, because Stop overwrites savedPos_ whenever it finds the graph running.
  int position = savedPos_;
  Stop();
  SeekTo(position);
  graph_->Run();
  stopCount_.Clear();
  return 0;
}

int CMovieDSGB::Stop() {
  if (!opened_) return -1;
  // Counted even when nothing plays: a second Stop after one at 5000 ms returns -1 and leaves
  // savedPos_ at 5000.
  stopCount_.OnStop();
  if (!IsPlaying()) return -1;
  stopCount_.OnHalt();
  savedPos_ = GetCurrentPos();
  graph_->Halt();
  return 0;
}

bool CMovieDSGB::IsPlaying() { return opened_ && graph_->IsRunning(kStateWaitMs); }

int CMovieDSGB::GetCurrentPos() {
  if (!opened_) return -1;
  return static_cast<int>(graph_->GetPositionMs());
}

int CMovieDSGB::SetCurrentPos(int ms) {
  if (!opened_) return -1;
  SeekTo(ms);
  // Read back from the graph, so a later Resume starts where the seek really landed.
  savedPos_ = GetCurrentPos();
  return 0;
}

// The graph's length may still change while the file plays: a stream
// whose length was only estimated is measured as it goes.
int CMovieDSGB::GetLength() { return opened_ ? static_cast<int>(graph_->GetDurationMs()) : 0; }

// hasAudio_ is set only after a successful render, so it also guarantees that graph_ exists.
int CMovieDSGB::SetVolume(int volume) { return hasAudio_ ? graph_->SetVolume(volume) : -1; }

int CMovieDSGB::GetVolume() { return hasAudio_ ? graph_->GetVolume() : -1; }

int CMovieDSGB::SetNextFile(const char* path) { return opened_ && path ? graph_->SetNextFile(path) : -1; }

bool CMovieDSGB::TakeTrackChange(std::string& path) { return opened_ && graph_->TakeTrackChange(path); }

void CMovieDSGB::SetBalance(double balance) {
  balance_ = balance;
  if (graph_) graph_->SetBalance(balance);
}

void CMovieDSGB::SetSoundOptions(const SoundOptions& options) {
  options_ = options;
  if (graph_) graph_->SetSoundOptions(options);
}

void CMovieDSGB::SetSize(int w, int h, bool fit) {
  CMovieBackEnd::SetSize(w, h, fit);
  // Layout waits for OnDraw because LayOut reads graph_, which is null before the first Open.
  layoutDirty_ = true;
}

void CMovieDSGB::LayOut() {
  layout_ = LayOutVideo({graph_->GetVideoWidth(), graph_->GetVideoHeight(), targetW_, targetH_, fit_, keepAspect_,
                         center_});
  // The offsets are relative to the movie rectangle: movieX_ 100 with offX 40 puts the window at
  // 140.
  videoWindow_.SetWindowPosition(movieX_ + layout_.offX, movieY_ + layout_.offY, layout_.outW, layout_.outH);
  layoutDirty_ = false;
}

// A stream from the network learns that it has a picture only once its
// first buffers are in, after the open.
void CMovieDSGB::OnDraw(CDIB32* target) {
  if (!opened_) return;
  if (!hasVideo_ && graph_->HasVideo()) ShowPicture();
  if (layoutDirty_) LayOut();
  if (!hasVideo_ || !target) return;
  RECT movie{movieX_, movieY_, movieX_ + targetW_, movieY_ + targetH_};
  target->FillRect(movie, kColorKey);
}
