// CPlayer's playback commands and the transport state they change.
#include <algorithm>

#include "kit/base/error_log.h"
#include "kit/window/commands.h"
#include "kit/window/messages.h"
#include "kit/window/window.h"
#include "media/media.h"
#include "skin/player.h"

namespace {
// Without a player window no command reaches anything.
class CNoCommands : public ICommandTarget {
 public:
  void Send(int) override {}
  bool IsEnabled(int) override { return false; }
  bool IsChecked(int) override { return false; }
};
}  // namespace

// With no file open (none yet, or the last Open failed) nothing plays and
// nothing changes, even where the media facade still holds a back end that
// refused its file. In particular the frame loop keeps drawing the face,
// as no media timer would take over.
int CPlayer::Play() {
  if (!media_ || !fileOpened_) return -1;
  const int r = paused_ ? media_->Resume() : media_->Play();
  if (r != 0) return -1;
  paused_ = false;
  active_ = true;
  mediaLength_ = media_->GetLength();
  if (App()) App()->SetRedrawEachTurn(false);  // the media timer repaints meanwhile
  ShowMediaLength(mediaLength_);
  if (media_->HasVideo() && MainWindow()) MainWindow()->ShowWindow(SW_RESTORE);
  return 0;
}

void CPlayer::ShowMediaLength(int length) {
  mediaLength_ = length;
  FeedControls(media_ && fileOpened_ ? media_->GetCurrentPos() : 0);
}

int CPlayer::Stop() {
  const int r = media_ ? media_->Stop() : -1;
  paused_ = false;
  active_ = false;
  HandRedrawToTheLoop();
  return r != 0 || !fileOpened_ ? -1 : 0;
}

int CPlayer::Pause() {
  paused_ = true;
  active_ = true;
  if (media_) media_->Pause();
  HandRedrawToTheLoop();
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
  paused_ = false;
  active_ = true;
  if (media_) media_->Resume();
  if (App()) App()->SetRedrawEachTurn(false);
  return 0;
}

int CPlayer::Open(const char* path) {
  if (!path || !media_) return -1;
  const int r = media_->Open(path);
  active_ = false;
  if (r != 0) {
    // The log is how one follows a playlist from outside the program.
    CErrorLog::Out("player: cannot open %s", path);
    media_->Close();
    ShowNothingOpened();
    return -1;
  }
  CErrorLog::Out("player: opened %s", path);
  fileOpened_ = true;
  if (playerWindow_) playerWindow_->UpdateMenu();
  // Audio has nothing to show full screen: back to the window.
  if (!media_->HasVideo() && displayMode_ != 0 && MainWindow())
    MainWindow()->SendMessage(WM_COMMAND, command::kWindowMode, 0);
  return 0;
}

// A failed Open has already lost the previous file (the media facade let
// its back end go before it tried the new one), so the player is back in
// its first state: the transport disabled, the time at zero, and the frame
// loop drawing again, as the media timer was stopped.
void CPlayer::ShowNothingOpened() {
  fileOpened_ = false;
  paused_ = false;
  ShowMediaLength(0);
  HandRedrawToTheLoop();
  if (playerWindow_) playerWindow_->UpdateMenu();
}

void CPlayer::SetMute(bool mute) {
  if (mute == muted_) return;
  muted_ = mute;
  if (media_) media_->SetMute(mute);
}

int CPlayer::Quit() {
  if (App()) App()->EndFrameLoop();
  return 0;
}

void CPlayer::Exit() {
  Stop();
  if (App()) App()->CloseApplication();
}

PlaybackState CPlayer::GetPlayback() {
  PlaybackState state;
  static_cast<TransportFlags&>(state) = GetTransport();
  state.video = HasVideo();
  if (!media_) return state;
  state.position = fileOpened_ ? std::max(0, media_->GetCurrentPos()) : 0;
  state.length = fileOpened_ ? std::max(0, media_->GetLength()) : 0;
  state.path = media_->GetPath();
  state.seekCount = media_->GetSeekCount();
  return state;
}

TransportFlags CPlayer::GetTransport() const {
  TransportFlags flags;
  flags.fileOpened = fileOpened_;
  flags.active = active_;
  flags.paused = paused_;
  flags.muted = muted_;
  return flags;
}

ICommandTarget& CPlayer::GetCommands() {
  static CNoCommands none;
  return playerWindow_ ? playerWindow_->GetCommandTarget() : none;
}

void CPlayer::Seek(int ms) {
  if (media_) media_->Seek(ms);
}

int CPlayer::GetVolume() const { return media_ ? media_->GetUnmutedVolume() : settings_.volume; }

void CPlayer::SetVolume(int volume) {
  if (media_) media_->SetVolume(volume);
}
