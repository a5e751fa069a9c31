// CPlayer's playback commands and the listener flags they set.
#include "kit/base/error_log.h"
#include "kit/window/commands.h"
#include "kit/window/window.h"
#include "media/media.h"
#include "skin/player.h"

namespace {
template <class Listener>
void SetTransport(const smart_ptr<Listener>& listener, bool disabled, bool toggled) {
  if (!listener) return;
  listener->disabled = disabled;
  listener->SetToggled(toggled);
}
}  // namespace

int CPlayer::Play() {
  if (!media_) return -1;
  const int r = paused ? media_->Resume() : media_->Play();
  paused = false;
  active = true;
  mediaLength = media_->GetLength();
  if (App()) App()->SetRedrawEachTurn(false);  // the media timer repaints meanwhile
  if (r != 0) return -1;
  SetTransport(playListener, true, true);
  SetTransport(stopListener, false, false);
  if (playSliderListener) playSliderListener->locked = false;
  ShowMediaLength(mediaLength);
  SetTransport(pauseListener, false, false);
  if (media_->HasVideo() && MainWindow()) MainWindow()->ShowWindow(SW_RESTORE);
  return 0;
}

void CPlayer::ShowMediaLength(int length) {
  mediaLength = length;
  if (playSlider) playSlider->max = static_cast<unsigned int>(length);
  if (timeDisplay) timeDisplay->length = length;
}

int CPlayer::Stop() {
  const int r = media_ ? media_->Stop() : -1;
  paused = false;
  active = false;
  if (App()) App()->SetRedrawEachTurn(true);
  if (r != 0) return -1;
  SetTransport(playListener, false, false);
  SetTransport(stopListener, true, true);
  SetTransport(pauseListener, true, true);
  if (playSliderListener) playSliderListener->locked = true;
  return 0;
}

int CPlayer::Pause() {
  paused = true;
  active = true;
  if (media_) media_->Pause();
  if (App()) App()->SetRedrawEachTurn(true);
  SetTransport(playListener, false, false);
  SetTransport(pauseListener, true, true);
  return 0;
}

int CPlayer::Resume() {
  paused = false;
  active = true;
  if (media_) media_->Resume();
  if (App()) App()->SetRedrawEachTurn(false);
  SetTransport(playListener, true, true);
  SetTransport(pauseListener, false, false);
  return 0;
}

int CPlayer::Open(const char* path) {
  if (!path || !media_) return -1;
  const int r = media_->Open(path);
  active = false;
  if (r != 0) {
    // The log is how one follows a playlist from outside the program.
    CErrorLog::Out("player: cannot open %s", path);
    media_->Close();
    return -1;
  }
  CErrorLog::Out("player: opened %s", path);
  fileOpened = true;
  if (playListener) playListener->disabled = false;
  if (playerWindow_) playerWindow_->UpdateMenu();
  // Audio has nothing to show full screen: back to the window.
  if (!media_->HasVideo() && displayMode != 0 && MainWindow())
    MainWindow()->SendMessage(WM_COMMAND, command::kWindowMode, 0);
  return 0;
}

void CPlayer::SetMute(bool mute) {
  if (mute == muted) return;
  muted = mute;
  if (media_) media_->SetMute(mute);
  if (volumeSliderListener) volumeSliderListener->locked = mute;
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
