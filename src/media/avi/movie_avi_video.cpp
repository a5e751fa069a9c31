/*
 * Decodes the picture of an AVI file into plane_ and draws it on the screen surface. Opening fixes
 * the frame size, creates both surfaces and decodes the first frame. After that each draw or DIB
 * copy asks the owner's clock for the time and decodes only on a new sample. lastSample_ and
 * opened_ link these paths.
 */
#include "media/avi/movie_avi_video.h"

#include <cstring>

#include "kit/avi/avi_file.h"
#include "kit/base/error_log.h"
#include "media/avi/movie_avi.h"
#include "media/avi/movie_placement.h"

int CMovieAVIVIDEO::OpenVideoStream(const CAviFile& file) {
  CloseVideo();
  stream_ = file.GetStream(streamtypeVIDEO, 0);
  if (!stream_) return -1;
  decoder_ = stream_->NewFrameDecoder();
  if (!decoder_) {
    CErrorLog::Out("CMovieAVI: DrawDibOpen Error");
    return -1;
  }
  videoW_ = decoder_->Width();
  videoH_ = decoder_->Height();
  if (plane_.CreateSurface(videoW_, videoH_) != 0 || dib_.CreateSurface(videoW_, videoH_) != 0) return -1;
  // The plane starts with the first frame, the one lastSample names.
  lastSample_ = stream_->Start();
  ShowFrame(lastSample_);
  opened_ = true;
  if (stream_->Length() < 0) {
    CErrorLog::Out("CMovieAVI::Open サイズが異常");
    return -1;
  }
  return 0;
}

void CMovieAVIVIDEO::CloseVideo() {
  Stop();
  if (owner_) owner_->ShowFlag() = false;
  playing_ = false;
  opened_ = false;
  // The decoder reads through the stream, so it must go first.
  decoder_.reset();
  stream_.reset();
}

int CMovieAVIVIDEO::Play() {
  Stop();
  playing_ = true;
  // Stop above counted a stop of its own; clearing leaves none outstanding.
  stopCount_.Clear();
  return 0;
}

int CMovieAVIVIDEO::Resume() {
  if (stopCount_.OnResume() && !playing_) playing_ = true;
  return 0;
}

int CMovieAVIVIDEO::Stop() {
  stopCount_.OnStop();
  if (playing_) {
    stopCount_.OnHalt();
    playing_ = false;
  }
  return 0;
}

void CMovieAVIVIDEO::SetPos(int x, int y) {
  movieX_ = x;
  movieY_ = y;
}

void CMovieAVIVIDEO::SetSize(int w, int h, bool fit) {
  targetW_ = w;
  targetH_ = h;
  fit_ = fit;
}

void CMovieAVIVIDEO::DecodeCurrentFrame() {
  if (!opened_) return;
  int sample = stream_->TimeToSample(owner_->GetCurrentPos());
  if (sample == lastSample_) return;
  // Recorded before decoding, so a frame that fails is not retried on every draw; the plane keeps
  // the previous picture.
  lastSample_ = sample;
  if (ShowFrame(sample)) frameUpdated_ = true;
}

bool CMovieAVIVIDEO::ShowFrame(int sample) {
  const std::uint32_t* pixels = decoder_ ? decoder_->GetFrame(sample) : nullptr;
  if (!pixels || plane_.IsEmpty()) return false;
  // The cast makes the product a size_t; a 320x240 frame copies 307200 bytes, matching the size
  // plane_ was created with.
  std::memcpy(plane_.GetPtr(), pixels, static_cast<size_t>(videoW_) * videoH_ * 4);
  return true;
}

bool CMovieAVIVIDEO::TakeFrameUpdated() {
  bool updated = frameUpdated_;
  frameUpdated_ = false;
  return updated;
}

CDIB32* CMovieAVIVIDEO::CopyToDIB() {
  DecodeCurrentFrame();
  dib_.BltFast(plane_, 0, 0);
  return &dib_;
}

void CMovieAVIVIDEO::OnDraw(CDIB32* target) {
  if (!target || !opened_ || !owner_->ShowFlag()) return;
  DecodeCurrentFrame();
  MoviePlacement p = PlaceMovie(videoW_, videoH_, targetW_, targetH_, fit_, owner_->KeepAspectFlag(), owner_->CenterFlag());
  // The placement is relative to the movie rectangle: a left of 80 with movieX_ 100 lands at 180.
  RECT destination = p.destination;
  destination.left += movieX_;
  destination.right += movieX_;
  destination.top += movieY_;
  destination.bottom += movieY_;
  if (p.stretch) target->BltStretch(plane_, destination, &p.source);
  else target->BltFast(plane_, destination.left, destination.top, &p.source);
}
