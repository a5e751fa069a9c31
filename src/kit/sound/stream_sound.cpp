#include "kit/sound/stream_sound.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "kit/base/error_log.h"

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

int CStreamSound::Open(const char* path) {
  Close();
  if (!path || !IsReadableFile(path)) return -1;
  SF_INFO info{};
  file_ = sf_open(path, SFM_READ, &info);
  if (!file_) {
    // libsndfile's own text can be misleading (it says "does not exist" for
    // a text file named .mp3): say what happened.
    CErrorLog::Out("sound: %s is not a sound file libsndfile can read", path);
    return -1;
  }
  frames_ = std::max<sf_count_t>(0, info.frames);
  rate_ = info.samplerate;
  channels_ = info.channels;
  if (rate_ <= 0 || channels_ <= 0 || output_.Open(rate_, channels_, [this](float* s, int n) { Render(s, n); }) != 0) {
    Close();
    return -1;
  }
  frame_ = 0;
  return 0;
}

int CStreamSound::Close() {
  output_.Close();  // the audio thread has stopped when this returns
  if (file_) sf_close(file_);
  file_ = nullptr;
  frames_ = frame_ = 0;
  playing_ = false;
  return 0;
}

void CStreamSound::Render(float* samples, int frames) {
  if (!playing_) return;
  int done = 0;
  while (done < frames) {
    sf_count_t got = sf_readf_float(file_, samples + done * channels_, frames - done);
    if (got > 0) {
      done += static_cast<int>(got);
      frame_ += got;
      continue;
    }
    if (!loop_ || frames_ == 0) {
      playing_ = false;  // the end: the position stays at the length
      frame_ = frames_;
      break;
    }
    sf_seek(file_, 0, SEEK_SET);
    frame_ = 0;
  }
  for (int i = 0; i < done * channels_; ++i) samples[i] *= gain_;
}

long long CStreamSound::MsToFrame(int ms) const {
  return std::clamp<long long>(static_cast<long long>(ms) * rate_ / 1000, 0, frames_);
}

void CStreamSound::StartAt(long long frame) {
  {
    CAudioLock hold(output_);
    frame_ = sf_seek(file_, frame, SEEK_SET) >= 0 ? frame : frame_;
    playing_ = true;
  }
  output_.SetPaused(false);
}

void CStreamSound::Halt() {
  {
    CAudioLock hold(output_);
    playing_ = false;
  }
  output_.SetPaused(true);
}

int CStreamSound::Play() {
  if (!file_) return -1;
  StartAt(0);
  stopCount_.Clear();
  return 0;
}

int CStreamSound::Resume() {
  if (!file_) return -1;
  if (!stopCount_.OnResume() || IsPlaying()) return 0;
  StartAt(MsToFrame(savedPos_));
  return 0;
}

int CStreamSound::Stop() {
  if (!file_) return -1;
  stopCount_.OnStop();
  if (!IsPlaying()) return -1;
  stopCount_.OnHalt();
  savedPos_ = GetCurrentPos();
  Halt();
  return 0;
}

bool CStreamSound::IsPlaying() {
  if (!file_) return false;
  CAudioLock hold(output_);
  return playing_;
}

int CStreamSound::SetLoop(bool loop) {
  CAudioLock hold(output_);
  loop_ = loop;
  return 0;
}

int CStreamSound::GetCurrentPos() {
  if (!file_ || rate_ <= 0) return -1;
  CAudioLock hold(output_);
  return static_cast<int>(frame_ * 1000 / rate_);
}

int CStreamSound::SetCurrentPos(int ms) {
  if (!file_) return -1;
  CAudioLock hold(output_);
  long long frame = MsToFrame(ms);
  if (sf_seek(file_, frame, SEEK_SET) < 0) return -1;
  frame_ = frame;
  savedPos_ = static_cast<int>(frame * 1000 / rate_);  // a later Resume continues here
  return 0;
}

int CStreamSound::GetLength() { return file_ && rate_ > 0 ? static_cast<int>(frames_ * 1000 / rate_) : -1; }

int CStreamSound::SetVolume(int volume) {
  if (!file_) return -1;
  CAudioLock hold(output_);
  volume_ = std::clamp(volume, -10000, 0);
  gain_ = GainOfVolume(volume_);
  return 0;
}
