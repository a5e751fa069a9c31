/*
 * Plays a file by driving a picture layer and a sound layer from one clock. Open builds both
 * layers anew, and Close or a failed open destroys them. Play starts from zero, while Stop saves
 * the position that Resume later turns into the clock's offset. Position, size and volume set on
 * the movie are kept here, so they outlast the layers and apply to the next file too.
 */
#include "media/avi/movie_avi.h"

#include <algorithm>
#include <cstdint>

#include "kit/base/error_log.h"

CMovieAVI::CMovieAVI(CAviFile::Containers containers) : containers_(containers), clock_(std::make_shared<CTimer>()) {
  // Frozen at 0 until the first Play: the clock runs only while playing.
  clock_->Pause();
  show_ = true;  // until the first Close
}

CMovieAVI::~CMovieAVI() { Close(); }

int CMovieAVI::Open(const char* path) {
  if (!path) return -1;
  Close();
  fileName_ = path;
  clock_->Reset();
  clock_->Pause();
  offset_ = savedPos_ = 0;
  std::unique_ptr<CAviFile> file = OpenAviFile(path, containers_);
  if (!file) return FailOpen("CMovieAVI::Open AviFile Open Error");
  video_ = std::make_unique<CMovieAVIVIDEO>(this);
  audio_ = std::make_unique<CMovieAVIAUDIO>(this);
  hasVideo_ = video_->OpenVideoStream(*file) == 0;
  // A track without a converter or a ring is not played: the movie is silent.
  hasAudio_ = audio_->OpenAudioStream(*file) == 0 && audio_->InitAudio() == 0;
  // Only a missing video stream fails the open; missing sound does not.
  if (!video_->HasStream()) return FailOpen("CMovieAVI::Open StreamOpenError");
  streamInfo_ = video_->Stream()->Info();
  // A rate of 30000 over a scale of 1001 gives about 29.97; a zero scale gives 0, which the next
  // check refuses.
  fps_ = streamInfo_.dwScale ? static_cast<double>(streamInfo_.dwRate) / streamInfo_.dwScale : 0;
  if (streamInfo_.dwLength < 0 || fps_ <= 0) return FailOpen("CMovieAVI::Open サイズが異常");
  // A damaged header may claim more than the position can count.
  lengthMs_ = static_cast<int>(std::min(streamInfo_.dwLength / fps_ * 1000, double{INT32_MAX}));
  video_->SetPos(movieX_, movieY_);
  video_->SetSize(targetW_, targetH_, fit_);
  audio_->SetVolume(volume_);
  opened_ = true;
  return 0;
}

// opened_ needs no reset here, since Open has already called Close.
int CMovieAVI::FailOpen(const char* message) {
  CErrorLog::Out("%s", message);
  video_.reset();
  audio_.reset();
  hasVideo_ = hasAudio_ = false;
  lengthMs_ = 0;
  return -1;
}

int CMovieAVI::Close() {
  Stop();
  show_ = false;
  opened_ = playing_ = hasVideo_ = hasAudio_ = false;
  video_.reset();
  audio_.reset();
  return 0;
}

int CMovieAVI::Play() {
  if (!opened_) return -1;
  Stop();
  stopCount_.Clear();
  playing_ = true;
  clock_->Reset();
  offset_ = 0;
  audio_->Play();
  video_->Play();
  return 0;
}

int CMovieAVI::Resume() {
  if (!opened_) return -1;
  if (!stopCount_.OnResume() || playing_) return 0;
  // The clock restarts from zero below, so after a stop at 5000 ms the position reads 5000 plus
  // the new running time. This must precede the audio's Resume, which asks the movie for its
  // position to fill the ring.
  offset_ = savedPos_;
  Stop();
  stopCount_.Clear();
  playing_ = true;
  clock_->Reset();
  video_->Resume();
  audio_->Resume();
  return 0;
}

int CMovieAVI::Stop() {
  stopCount_.OnStop();
  if (!playing_) return 0;
  stopCount_.OnHalt();
  clock_->Pause();
  // Read after the clock is paused, so the saved position is the one the movie stays at.
  savedPos_ = GetCurrentPos();
  playing_ = false;
  if (audio_) audio_->Stop();
  if (video_) video_->Stop();
  return 0;
}

int CMovieAVI::SetLoop(bool loop) {
  if (loop == loop_) return 1;
  loop_ = loop;
  return 0;
}

int CMovieAVI::GetCurrentPos() { return clock_->Get() + offset_; }

int CMovieAVI::SetCurrentPos(int ms) {
  // With the clock at 2000, a seek to 10000 sets the offset to 8000. savedPos_ takes the target as
  // well, so a seek while stopped holds at the next Resume.
  offset_ = ms - clock_->Get();
  savedPos_ = ms;
  if (audio_) audio_->Resync();
  return 0;
}

int CMovieAVI::SetVolume(int volume) {
  volume_ = volume;
  return hasAudio_ ? audio_->SetVolume(volume) : -1;
}

int CMovieAVI::GetVolume() { return hasAudio_ ? audio_->GetVolume() : volume_; }

void CMovieAVI::SetPos(int x, int y) {
  CMovieBackEnd::SetPos(x, y);
  if (video_) video_->SetPos(x, y);
}

// The kit keeps decoded frames in DIBs only; there is no plane to give.
CPlane* CMovieAVI::GetPlane() {
  if (video_) video_->DecodeCurrentFrame();
  return nullptr;
}

CDIB32* CMovieAVI::GetDIB() { return video_ && video_->IsOpened() ? video_->CopyToDIB() : nullptr; }

void CMovieAVI::SetSize(int w, int h, bool fit) {
  CMovieBackEnd::SetSize(w, h, fit);
  // The base class runs first, because the layer is given the stored members, not the arguments.
  if (video_) video_->SetSize(targetW_, targetH_, fit_);
}
