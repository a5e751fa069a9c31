/*
 * Plays one path at a time through a back end chosen on Open, and passes the transport calls on to
 * it. Calls that only movies support find their target by dynamic_cast and do nothing, or report
 * none or failure, for other sounds. Balance, sound options and placement are kept here and given
 * to a movie before it opens; the volume follows on Play. The redraw timer is stopped and started
 * along with the transport.
 */
#include "media/media.h"

#include "kit/file/path.h"
#include "kit/graph/direct_show.h"
#include "kit/location/location.h"
#include "media/media_back_ends.h"
#include "media/media_timer.h"
#include "media/movie.h"

namespace {
// A function-local static, so it is constructed by its first use, even during static
// initialization; every CMedia shares it.
CMedia::BackEndChooser& Chooser() {
  static CMedia::BackEndChooser chooser;
  return chooser;
}
}  // namespace

void CMedia::SetBackEndChooser(BackEndChooser chooser) { Chooser() = std::move(chooser); }

CMedia::CMedia(IAppServices* app) : mediaTimer_(std::make_unique<CMediaTimer>(app)) { SetMediator(app); }

CMedia::~CMedia() {
  path_.clear();
  backEnd_.reset();
  mediaTimer_.reset();
}

std::string CMedia::ExtensionOf(const std::string& path) { return path::ToLowerAscii(path::Extension(path)); }

int CMedia::Open(const char* path) {
  Stop();
  path_ = path ? path : "";
  // The remembered answer came from the old back end; PrepareNext has to ask the new one.
  nextAsked_ = false;
  ChooseBackEnd(ExtensionOf(path_));
  if (!backEnd_) return -1;
  return backEnd_->Open(path);
}

void CMedia::ChooseBackEnd(const std::string& extension) {
  // The old back end is destroyed before its successor is made, so this object never holds both.
  // If nothing is chosen, backEnd_ stays null and Open returns -1.
  backEnd_.reset();
  std::unique_ptr<CSoundBase> chosen =
      Chooser() ? Chooser()(path_, extension) : ChooseByProbeAndExtension(path_, extension);
  if (auto* movie = dynamic_cast<CMovieBase*>(chosen.get())) ApplyMovieSettingsTo(*movie);
  backEnd_ = std::move(chosen);
}

// An available graph takes every path, whatever its extension. Without it the extension decides,
// and it must be lower case, as ExtensionOf gives it.
std::unique_ptr<CSoundBase> CMedia::ChooseByProbeAndExtension(const std::string& path, const std::string& extension) {
  bool graphAvailable;
  {
    CDirectShow probe;
    graphAvailable = CDirectShow::IsAvailable();
  }
  if (graphAvailable) return std::make_unique<CMovie>();
  if (location::IsUrl(path)) return nullptr;  // streams play through the graph alone
  if (extension == "avi") return std::make_unique<CMovie>();
  if (extension == "mid") return CreateMidiOutput();
  if (extension == "mp3" || extension == "wav") return CreateStreamSound();
  return nullptr;
}

const StreamStatus* CMedia::GetStreamStatus() {
  auto* movie = dynamic_cast<CMovieBase*>(backEnd_.get());
  return movie ? movie->GetStreamStatus() : nullptr;
}

bool CMedia::ReadAudioTap(AudioTap& tap) {
  auto* movie = dynamic_cast<CMovieBase*>(backEnd_.get());
  return movie && movie->ReadAudioTap(tap);
}

void CMedia::SetBalance(double balance) {
  balance_ = balance;
  if (auto* movie = dynamic_cast<CMovieBase*>(backEnd_.get())) movie->SetBalance(balance);
}

void CMedia::SetSoundOptions(const SoundOptions& options) {
  soundOptions_ = options;
  if (auto* movie = dynamic_cast<CMovieBase*>(backEnd_.get())) movie->SetSoundOptions(options);
}

void CMedia::ApplyMovieSettingsTo(CMovieBase& movie) {
  movie.SetSoundOptions(soundOptions_);
  movie.SetBalance(balance_);
  movie.SetPos(movieX, movieY);
  movie.SetSize(movieW, movieH, fit);
  movie.KeepAspectFlag() = keepAspect;
  movie.CenterFlag() = true;
  movie.ShowFlag() = true;
}

void CMedia::ApplyMovieSettings() {
  if (auto* movie = dynamic_cast<CMovieBase*>(backEnd_.get())) ApplyMovieSettingsTo(*movie);
}

int CMedia::Close() { return backEnd_ ? backEnd_->Close() : -1; }

int CMedia::Play() {
  if (!backEnd_) return -1;
  // Repeated here so that placement fields changed since Open take effect.
  ApplyMovieSettings();
  backEnd_->Play();
  // Sent after each Play because choosing a back end passes no volume on; while muted it gets
  // -10000 instead.
  backEnd_->SetVolume(muted_ ? -10000 : volume_);
  mediaTimer_->StartRedraw();
  return 0;
}

int CMedia::Stop() {
  mediaTimer_->StopRedraw();
  if (!backEnd_) return -1;
  backEnd_->Stop();
  return 0;
}

int CMedia::Pause() {
  mediaTimer_->StopRedraw();
  if (!backEnd_) return -1;
  backEnd_->Pause();
  return 0;
}

int CMedia::Resume() {
  if (!backEnd_) return -1;
  backEnd_->Resume();
  mediaTimer_->StartRedraw();
  return 0;
}

int CMedia::Seek(int ms) {
  // Counted even when there is no back end to seek.
  ++seekCount_;
  mediaTimer_->StopRedraw();
  if (!backEnd_) return -1;
  backEnd_->SetCurrentPos(ms);
  mediaTimer_->StartRedraw();
  return 0;
}

int CMedia::GetCurrentPos() {
  if (!backEnd_) return positionCache_;
  int r = backEnd_->GetCurrentPos();
  // A failed query falls back on the last good position: with 1200 cached, -1 from the back end
  // gives 1200. With 0 cached, the -1 itself is stored and returned. GetLength works the same way.
  if (r < 0 && positionCache_ > 0) return positionCache_;
  positionCache_ = r;
  return r;
}

int CMedia::GetLength() {
  if (!backEnd_) return 0;
  int r = backEnd_->GetLength();
  if (r < 0 && lengthCache_ > 0) return lengthCache_;
  lengthCache_ = r;
  return r;
}

int CMedia::SetVolume(int volume) {
  volume_ = volume;
  if (!backEnd_) return -1;
  backEnd_->SetVolume(volume);
  return 0;
}

void CMedia::SetMute(bool on) {
  if (on == muted_) return;
  muted_ = on;
  if (on) {
    // SetVolume overwrites volume_, so the level is saved first: at -600, muting saves -600 and
    // sets -10000, and unmuting sets -600 again.
    savedVolume_ = volume_;
    SetVolume(-10000);
  } else {
    SetVolume(savedVolume_);
  }
}

bool CMedia::HasVideo() {
  auto* movie = dynamic_cast<CMovieBase*>(backEnd_.get());
  return movie && movie->HasVideo();
}

int CMedia::PrepareNext(const std::string& path) {
  if (!backEnd_) return -1;
  // A repeated path gets the remembered result, even a failure, so asking again does not reach
  // SetNextFile.
  if (nextAsked_ && path == nextPath_) return nextResult_;
  auto* movie = dynamic_cast<CMovieBase*>(backEnd_.get());
  nextResult_ = movie ? movie->SetNextFile(path.c_str()) : -1;
  nextPath_ = path;
  nextAsked_ = true;
  return nextResult_;
}

bool CMedia::TakeTrackChange() {
  auto* movie = dynamic_cast<CMovieBase*>(backEnd_.get());
  std::string path;
  if (!movie || !movie->TakeTrackChange(path)) return false;
  path_ = path;
  // The prepared file is now the current one, so the next PrepareNext must ask again, even for the
  // same path.
  nextAsked_ = false;
  // Zeroed so that a failing query cannot return the previous track's values.
  lengthCache_ = positionCache_ = 0;
  ++seekCount_;
  return true;
}
