#include "kit/sound/rendered_sound.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace {
bool IsReadableFile(const char* path) {
  int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  ::close(fd);
  return regular;
}
}  // namespace

int CRenderedSound::Open(const char* path) {
  Close();
  if (!path || !IsReadableFile(path) || OpenMedia(path) != 0) return -1;
  opened_ = true;
  return 0;
}

int CRenderedSound::OpenOutput(int rate, int channels) {
  return output_.Open(rate, channels, [this](float* s, int n) { Render(s, n); });
}

void CRenderedSound::ApplyGain(float* samples, int count) const {
  for (int i = 0; i < count; ++i) samples[i] *= gain_;
}

void CRenderedSound::StartAt(int ms) {
  {
    CAudioLock hold(output_);
    playing_ = StartLocked(ms);
  }
  output_.SetPaused(false);
}

int CRenderedSound::Play() {
  if (!opened_) return -1;
  StartAt(0);
  stopCount_.Clear();
  return 0;
}

int CRenderedSound::Resume() {
  if (!opened_) return -1;
  if (!stopCount_.OnResume() || IsPlaying()) return 0;
  StartAt(savedPos_);
  return 0;
}

int CRenderedSound::Stop() {
  if (!opened_) return -1;
  stopCount_.OnStop();
  if (!IsPlaying()) return -1;
  stopCount_.OnHalt();
  savedPos_ = GetCurrentPos();
  {
    CAudioLock hold(output_);
    playing_ = false;
    HaltLocked();
  }
  output_.SetPaused(true);
  return 0;
}

bool CRenderedSound::IsPlaying() {
  if (!opened_) return false;
  CAudioLock hold(output_);
  return playing_;
}

int CRenderedSound::SetLoop(bool loop) {
  CAudioLock hold(output_);
  loop_ = loop;
  return 0;
}

int CRenderedSound::GetCurrentPos() {
  if (!opened_) return -1;
  CAudioLock hold(output_);
  return PositionLocked();
}

int CRenderedSound::SetCurrentPos(int ms) {
  if (!opened_) return -1;
  CAudioLock hold(output_);
  int reached = SeekLocked(ms);
  if (reached < 0) return -1;
  savedPos_ = reached;  // a later Resume continues here
  return 0;
}

int CRenderedSound::SetVolume(int volume) {
  if (!opened_) return -1;
  CAudioLock hold(output_);
  volume_ = std::clamp(volume, -10000, 0);
  gain_ = GainOfVolume(volume_);
  return 0;
}
