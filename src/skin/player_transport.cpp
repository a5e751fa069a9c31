#include "skin/player_transport.h"

#include <algorithm>

#include "kit/app/app_services.h"
#include "kit/base/error_log.h"
#include "kit/location/location.h"
#include "kit/window/messages.h"
#include "kit/window/window.h"
#include "media/media.h"
#include "skin/player_window.h"
#include "skin/stream_title.h"
#include "skin/track_title.h"

CPlayerTransport::CPlayerTransport(IAppServices* app, const PlayerSettings& settings)
    : app_(app), settings_(settings) {}

CPlayerTransport::~CPlayerTransport() = default;

CWindow* CPlayerTransport::MainWindow() const { return app_ ? app_->GetMainWindow() : nullptr; }

void CPlayerTransport::Start(const RECT& movie) {
  media_ = std::make_unique<CMedia>(app_);
  media_->movieX = movie.left;
  media_->movieY = movie.top;
  if (movie.Width() > 0) media_->movieW = movie.Width();
  if (movie.Height() > 0) media_->movieH = movie.Height();
  media_->fit = settings_.fitMovie;
  media_->keepAspect = settings_.keepAspect;
  media_->SetVolume(settings_.volume);
  media_->SetBalance(settings_.balance / 100.0);
}

// With no file open (none yet, or the last Open failed) nothing plays and
// nothing changes, even where the media facade still holds a back end that
// refused its file. In particular the frame loop keeps drawing the face,
// as no media timer would take over.
int CPlayerTransport::Play() {
  if (!media_ || !machine_.CanStart()) return -1;
  const int r = machine_.GetState() == CTransportMachine::State::kPaused ? media_->Resume() : media_->Play();
  machine_.Play(r == 0);
  if (r != 0) return -1;
  mediaLength_ = media_->GetLength();
  if (app_) app_->SetRedrawEachTurn(false);  // the media timer repaints meanwhile
  if (media_->HasVideo() && MainWindow()) MainWindow()->ShowWindow(SW_RESTORE);
  return 0;
}

int CPlayerTransport::Stop() {
  const int r = media_ ? media_->Stop() : -1;
  machine_.Stop();
  HandRedrawToTheLoop();
  return r != 0 || !machine_.CanStart() ? -1 : 0;
}

int CPlayerTransport::Pause() {
  if (machine_.GetState() != CTransportMachine::State::kPlaying) return 0;
  if (media_) media_->Pause();
  machine_.Pause();
  HandRedrawToTheLoop();
  return 0;
}

int CPlayerTransport::Resume() {
  if (machine_.GetState() != CTransportMachine::State::kPaused) return 0;
  if (media_) media_->Resume();
  machine_.Resume();
  if (app_) app_->SetRedrawEachTurn(false);
  return 0;
}

// The media timer has stopped repainting and the frame loop draws again,
// but only on its turns, and a turn needs an event: after a stop at the
// end of a track nothing else may come. The two frames asked for here (the
// posted one, then the loop's own turn) show the new state, which the
// buttons' pictures follow one frame late.
void CPlayerTransport::HandRedrawToTheLoop() {
  if (!app_) return;
  app_->SetRedrawEachTurn(true);
  if (CWindow* window = MainWindow()) {
    window->PostMessage(WM_APP_UPDATE);
    window->PostMessage(WM_APP_PRESENT);
  }
}

int CPlayerTransport::Open(const char* path) {
  if (!path || !media_) return -1;
  const int r = media_->Open(path);
  if (r != 0) {
    // The log is how one follows a playlist from outside the program.
    CErrorLog::Out("player: cannot open %s", path);
    media_->Close();
    ShowNothingOpened();
    return -1;
  }
  CErrorLog::Out("player: opened %s", path);
  machine_.Open(true);
  infoPath_.clear();  // read again: the file may have changed
  return 0;
}

// The media's path follows a file that began without a gap.
const tags::TrackInfo& CPlayerTransport::PlayingInfo() const {
  const std::string& path = media_->GetPath();
  if (path != infoPath_) {
    info_ = location::IsUrl(path) ? tags::TrackInfo{} : tags::ReadTrackInfo(path);  // a stream has no file
    infoPath_ = path;
  }
  return info_;
}

// A stream names itself as it plays, and says how far it came meanwhile.
std::string CPlayerTransport::GetTitleText() const {
  if (!machine_.Flags().fileOpened || !media_) return {};
  const int entry = window_ ? window_->GetCurrentEntryNumber() : 0;
  if (const StreamStatus* stream = media_->GetStreamStatus())
    return TitleText(entry, StreamTitle(*stream, media_->GetPath()), mediaLength_);  // it moves on
  return TitleText(entry, TrackName(PlayingInfo(), media_->GetPath()), mediaLength_);
}

// A stream has no file to read: its bit rate is what the station says.
tags::AudioFormat CPlayerTransport::GetAudioFormat() const {
  if (!machine_.Flags().fileOpened || !media_) return {};
  if (const StreamStatus* stream = media_->GetStreamStatus()) return {.bitRateKbps = stream->bitrateKbps};
  return PlayingInfo().format;
}

double CPlayerTransport::GetBalance() const { return media_ ? media_->GetBalance() : 0; }

void CPlayerTransport::SetBalance(double balance) {
  if (media_) media_->SetBalance(balance);
}

std::vector<PlaylistRow> CPlayerTransport::GetPlaylistRows(int first, int count) const {
  return window_ ? window_->GetPlaylistRows(first, count) : std::vector<PlaylistRow>{};
}

int CPlayerTransport::GetPlaylistSize() const { return window_ ? window_->GetPlaylistSize() : 0; }

int CPlayerTransport::GetPlaylistCurrent() const { return window_ ? window_->GetCurrentEntryNumber() - 1 : -1; }

int CPlayerTransport::GetPlaylistLengthMs() const { return window_ ? window_->GetPlaylistLengthMs() : 0; }

void CPlayerTransport::PlayPlaylistEntry(int index) {
  if (window_) window_->PlayPlaylistEntry(index);
}

void CPlayerTransport::RemovePlaylistEntry(int index) {
  if (window_) window_->RemovePlaylistEntry(index);
}

std::vector<float> CPlayerTransport::GetSoundSamples(int count) const {
  AudioTap tap;
  if (!media_ || count <= 0 || !media_->ReadAudioTap(tap)) return {};
  const int frames = std::min(count, kAudioTapFrames);
  std::vector<float> mono(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    const int at = kAudioTapFrames - frames + i;  // the latest
    mono[static_cast<std::size_t>(i)] = (tap.left[at] + tap.right[at]) / 2;
  }
  return mono;
}

// A failed Open has already lost the previous file (the media facade let
// its back end go before it tried the new one), so the player is back in
// its first state: the time at zero, and the frame loop drawing again, as
// the media timer was stopped.
void CPlayerTransport::ShowNothingOpened() {
  machine_.Open(false);
  mediaLength_ = 0;
  HandRedrawToTheLoop();
}

void CPlayerTransport::SetMute(bool mute) {
  if (mute == machine_.Flags().muted) return;
  machine_.SetMuted(mute);
  if (media_) media_->SetMute(mute);
}

bool CPlayerTransport::HasVideo() { return media_ && media_->HasVideo(); }

const StreamStatus* CPlayerTransport::GetStreamStatus() {
  return media_ && IsFileOpened() ? media_->GetStreamStatus() : nullptr;
}

bool CPlayerTransport::FollowLength() {
  if (!IsActive() || !media_) return false;
  const int length = media_->GetLength();
  if (length <= 0 || length == mediaLength_) return false;
  mediaLength_ = length;
  return true;
}

PlaybackState CPlayerTransport::GetPlayback() {
  PlaybackState state;
  static_cast<TransportFlags&>(state) = machine_.Flags();
  state.video = HasVideo();
  if (!media_) return state;
  state.position = state.fileOpened ? std::max(0, media_->GetCurrentPos()) : 0;
  state.length = state.fileOpened ? std::max(0, media_->GetLength()) : 0;
  state.path = media_->GetPath();
  state.seekCount = media_->GetSeekCount();
  return state;
}

int CPlayerTransport::GetVolume() const { return media_ ? media_->GetUnmutedVolume() : settings_.volume; }

void CPlayerTransport::SetMovieArea(const RECT& area, bool fit, bool keepAspect) {
  if (!media_) return;
  media_->movieX = area.left;
  media_->movieY = area.top;
  if (area.Width() > 0) media_->movieW = area.Width();
  if (area.Height() > 0) media_->movieH = area.Height();
  media_->fit = fit;
  media_->keepAspect = keepAspect;
  media_->ApplyMovieSettings();
}

void CPlayerTransport::ApplyMovieOptions(bool fit, bool keepAspect) {
  if (!media_) return;
  media_->fit = fit;
  media_->keepAspect = keepAspect;
  media_->ApplyMovieSettings();
}

// Without a player window no command reaches anything.
ICommandTarget& CPlayerTransport::GetCommands() {
  static CNoCommands none;
  return commands_ ? *commands_ : none;
}

void CPlayerTransport::Seek(int ms) {
  if (media_) media_->Seek(ms);
}

void CPlayerTransport::SetVolume(int volume) {
  if (media_) media_->SetVolume(volume);
}
