// CPlayer's playback commands and the listener flags they set.
#include <algorithm>

#include "kit/base/error_log.h"
#include "kit/window/commands.h"
#include "kit/window/messages.h"
#include "kit/window/window.h"
#include "media/media.h"
#include "skin/player.h"

namespace {
// A transport button that is disabled also shows as held (toggled).
template <class Listener>
void Enable(const smart_ptr<Listener>& listener) {
  if (!listener) return;
  listener->disabled = false;
  listener->SetToggled(false);
}

template <class Listener>
void Disable(const smart_ptr<Listener>& listener) {
  if (!listener) return;
  listener->disabled = true;
  listener->SetToggled(true);
}
}  // namespace

// The media facade fails only when it has no back end, that is when no
// file is open: then nothing plays and nothing changes. In particular the
// frame loop keeps drawing the face, as no media timer would take over.
int CPlayer::Play() {
  SkinControls& c = Controls();
  if (!media_) return -1;
  const int r = paused_ ? media_->Resume() : media_->Play();
  if (r != 0) return -1;
  paused_ = false;
  active_ = true;
  mediaLength_ = media_->GetLength();
  if (App()) App()->SetRedrawEachTurn(false);  // the media timer repaints meanwhile
  Disable(c.playListener);
  Enable(c.stopListener);
  if (c.playSliderListener) c.playSliderListener->locked = false;
  ShowMediaLength(mediaLength_);
  Enable(c.pauseListener);
  if (media_->HasVideo() && MainWindow()) MainWindow()->ShowWindow(SW_RESTORE);
  return 0;
}

void CPlayer::ShowMediaLength(int length) {
  SkinControls& c = Controls();
  mediaLength_ = length;
  if (c.playSlider) c.playSlider->max = static_cast<unsigned int>(length);
  if (c.timeDisplay) c.timeDisplay->length = length;
}

int CPlayer::Stop() {
  SkinControls& c = Controls();
  const int r = media_ ? media_->Stop() : -1;
  paused_ = false;
  active_ = false;
  HandRedrawToTheLoop();
  if (r != 0) return -1;
  Enable(c.playListener);
  Disable(c.stopListener);
  Disable(c.pauseListener);
  if (c.playSliderListener) c.playSliderListener->locked = true;
  return 0;
}

int CPlayer::Pause() {
  SkinControls& c = Controls();
  paused_ = true;
  active_ = true;
  if (media_) media_->Pause();
  HandRedrawToTheLoop();
  Enable(c.playListener);
  Disable(c.pauseListener);
  return 0;
}

// The media timer has stopped repainting and the frame loop draws again,
// but only on its turns, and a turn needs an event: after a stop at the
// end of a track nothing else may come. The two frames asked for here (the
// posted one, then the loop's own turn) show the new state, which the
// buttons' pictures follow one frame late.
void CPlayer::HandRedrawToTheLoop() {
  if (!App()) return;
  App()->SetRedrawEachTurn(true);
  if (CWindow* window = MainWindow()) {
    window->PostMessage(WM_APP_UPDATE);
    window->PostMessage(WM_APP_PRESENT);
  }
}

int CPlayer::Resume() {
  SkinControls& c = Controls();
  paused_ = false;
  active_ = true;
  if (media_) media_->Resume();
  if (App()) App()->SetRedrawEachTurn(false);
  Disable(c.playListener);
  Enable(c.pauseListener);
  return 0;
}

int CPlayer::Open(const char* path) {
  SkinControls& c = Controls();
  if (!path || !media_) return -1;
  const int r = media_->Open(path);
  active_ = false;
  if (r != 0) {
    // The log is how one follows a playlist from outside the program.
    CErrorLog::Out("player: cannot open %s", path);
    media_->Close();
    return -1;
  }
  CErrorLog::Out("player: opened %s", path);
  fileOpened_ = true;
  if (c.playListener) c.playListener->disabled = false;
  if (playerWindow_) playerWindow_->UpdateMenu();
  // Audio has nothing to show full screen: back to the window.
  if (!media_->HasVideo() && displayMode_ != 0 && MainWindow())
    MainWindow()->SendMessage(WM_COMMAND, command::kWindowMode, 0);
  return 0;
}

void CPlayer::SetMute(bool mute) {
  SkinControls& c = Controls();
  if (mute == muted_) return;
  muted_ = mute;
  if (c.muteListener) c.muteListener->muted = mute;  // the button shows it, whoever muted
  if (media_) media_->SetMute(mute);
  if (c.volumeSliderListener) c.volumeSliderListener->locked = mute;
}

int CPlayer::Quit() {
  if (App()) App()->EndFrameLoop();
  return 0;
}

void CPlayer::Exit() {
  Stop();
  if (App()) App()->CloseApplication();
}

int CPlayer::RequestOpen() {
  if (MainWindow()) MainWindow()->PostMessage(WM_COMMAND, command::kOpen, 0);
  return 0;
}

PlaybackState CPlayer::GetPlayback() {
  PlaybackState state;
  state.fileOpened = fileOpened_;
  state.active = active_;
  state.paused = paused_;
  state.muted = muted_;
  state.video = HasVideo();
  if (!media_) return state;
  state.position = fileOpened_ ? std::max(0, media_->GetCurrentPos()) : 0;
  state.length = fileOpened_ ? std::max(0, media_->GetLength()) : 0;
  state.path = media_->GetPath();
  state.seekCount = media_->GetSeekCount();
  return state;
}

void CPlayer::Seek(int ms) {
  if (media_) media_->Seek(ms);
}

int CPlayer::GetVolume() const { return media_ ? media_->GetUnmutedVolume() : settings_.volume; }

void CPlayer::SetVolume(int volume) {
  if (media_) media_->SetVolume(volume);
}
