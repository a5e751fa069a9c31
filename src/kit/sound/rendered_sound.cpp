/*
 * Plays a sample source through the audio output: Open connects the two, Play and Resume start
 * from a position, and the output calls Render for samples. Render clears playing_ at the end of
 * the source, so the public calls take the output's lock to read that flag or move the source.
 * Stops are counted, and savedPos_ holds the place where a later Resume starts.
 */
#include "kit/sound/rendered_sound.h"

#include <algorithm>

#include "kit/file/regular_file.h"

int CRenderedSound::Open(const char* path) {
  Close();
  if (!path || !IsReadableRegularFile(path)) return -1;
  std::unique_ptr<CSampleSource> source = OpenSource(path);
  // The output opens first, so when it fails the local source is freed and source_ stays null.
  if (!source || output_.Open(source->Rate(), source->Channels(), [this](float* s, int n) { Render(s, n); }) != 0)
    return -1;
  source_ = std::move(source);
  return 0;
}

int CRenderedSound::Close() {
  output_.Close();  // the audio thread has stopped when this returns
  source_.reset();
  playing_ = false;
  return 0;
}

void CRenderedSound::Render(float* samples, int frames) {
  if (!playing_ || !source_) return;
  int channels = source_->Channels();
  int done = 0;
  bool rewound = false;  // a loop over a source that gives nothing must not spin
  while (done < frames) {
    int got = source_->Read(samples + done * channels, frames - done);
    if (got > 0) {
      done += got;
      rewound = false;
      continue;
    }
    if (!loop_ || rewound || !source_->Seek(0)) {
      playing_ = false;  // the end: the position stays at the length
      break;
    }
    rewound = true;
  }
  // Only the frames read are scaled; the rest of the buffer is left as the output passed it.
  for (int i = 0; i < done * channels; ++i) samples[i] *= gain_;
}

void CRenderedSound::StartAt(int ms) {
  {
    // Position and flag change under one lock, so the audio thread never renders from the old
    // position after a start.
    CAudioLock hold(output_);
    source_->Seek(source_->MsToFrames(std::max(ms, 0)));
    playing_ = true;
  }
  output_.SetPaused(false);
}

int CRenderedSound::Play() {
  if (!source_) return -1;
  StartAt(0);
  stopCount_.Clear();
  return 0;
}

int CRenderedSound::Resume() {
  if (!source_) return -1;
  // OnResume comes first because it lowers the count even while playing. Stopping twice makes the
  // count 2, so only the second Resume restarts.
  if (!stopCount_.OnResume() || IsPlaying()) return 0;
  StartAt(savedPos_);
  return 0;
}

int CRenderedSound::Stop() {
  if (!source_) return -1;
  // Counted before the playing check: a Stop on a halted sound returns -1 but can still raise the
  // count.
  stopCount_.OnStop();
  if (!IsPlaying()) return -1;
  stopCount_.OnHalt();
  savedPos_ = GetCurrentPos();
  {
    CAudioLock hold(output_);
    playing_ = false;
  }
  output_.SetPaused(true);
  return 0;
}

bool CRenderedSound::IsPlaying() {
  if (!source_) return false;
  CAudioLock hold(output_);
  return playing_;
}

int CRenderedSound::SetLoop(bool loop) {
  CAudioLock hold(output_);
  loop_ = loop;
  return 0;
}

int CRenderedSound::GetCurrentPos() {
  if (!source_) return -1;
  CAudioLock hold(output_);
  return static_cast<int>(source_->FramesToMs(source_->Position()));
}

int CRenderedSound::SetCurrentPos(int ms) {
  if (!source_) return -1;
  CAudioLock hold(output_);
  if (!source_->Seek(source_->MsToFrames(std::max(ms, 0)))) return -1;
  // Read back from the source, so a time past the end is saved as the clamped position.
  savedPos_ = static_cast<int>(source_->FramesToMs(source_->Position()));  // a later Resume continues here
  return 0;
}

int CRenderedSound::GetLength() { return source_ ? static_cast<int>(source_->FramesToMs(source_->Frames())) : -1; }

int CRenderedSound::SetVolume(int volume) {
  if (!source_) return -1;
  CAudioLock hold(output_);
  volume_ = std::clamp(volume, -10000, 0);
  gain_ = GainOfVolume(volume_);
  return 0;
}
