/*
 * Decodes a sound file with libsndfile while it plays. OpenMedia sets the rate and channel count
 * that the time conversions and Render depend on, and frame_ follows the decoder through reads and
 * seeks so the position can be told without asking the library. Close stops the output before it
 * closes the file, because Render reads from that handle.
 */
#include "kit/sound/stream_sound.h"

#include <sndfile.h>

#include <algorithm>

#include "kit/base/error_log.h"

int CStreamSound::OpenMedia(const char* path) {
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
  if (rate_ <= 0 || channels_ <= 0 || OpenOutput(rate_, channels_) != 0) {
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
  opened_ = playing_ = false;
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
    // A file of length 0 ends here even when looping, since rewinding it would never yield a
    // frame.
    if (!loop_ || frames_ == 0) {
      playing_ = false;  // the end: the position stays at the length
      // Set outright, because the frames decoded may differ from the length the library reported.
      frame_ = frames_;
      break;
    }
    sf_seek(file_, 0, SEEK_SET);
    frame_ = 0;
  }
  ApplyGain(samples, done * channels_);
}

long long CStreamSound::MsToFrame(int ms) const {
  // Multiplied in 64 bits, then clamped to the file: 1500 ms at 44100 Hz is frame 66150.
  return std::clamp<long long>(static_cast<long long>(ms) * rate_ / 1000, 0, frames_);
}

bool CStreamSound::StartLocked(int ms) {
  long long frame = MsToFrame(ms);
  // A failed seek keeps the old frame_.
  frame_ = sf_seek(file_, frame, SEEK_SET) >= 0 ? frame : frame_;
  return true;
}

int CStreamSound::PositionLocked() { return static_cast<int>(frame_ * 1000 / rate_); }

int CStreamSound::SeekLocked(int ms) {
  long long frame = MsToFrame(ms);
  if (sf_seek(file_, frame, SEEK_SET) < 0) return -1;
  frame_ = frame;
  // Gives the time of the whole frame reached, which can be lower than asked: 1 ms at 44100 Hz is
  // frame 44, which reads back as 0 ms.
  return static_cast<int>(frame * 1000 / rate_);
}

int CStreamSound::LengthMs() const { return static_cast<int>(frames_ * 1000 / rate_); }
