// CStreamSound: the kit's streaming sound for WAV and MP3 files. The file
// is decoded by libsndfile while it plays, straight into an audio device
// (CAudioOutput). Follows CSoundBase, outstanding stops included; at the
// end of the file it stops by itself with the position at the length
// (or starts again from the beginning when the loop flag is set).
#pragma once

#include <string>

#include "kit/sound/audio_output.h"
#include "kit/sound/sound_base.h"

struct sf_private_tag;

class CStreamSound : public CSoundBase {
 public:
  CStreamSound() = default;
  ~CStreamSound() override { Close(); }

  int Open(const char* path) override;
  int Close() override;
  int Play() override;
  int Resume() override;
  int Stop() override;
  int Pause() override { return Stop(); }
  bool IsPlaying() override;
  int SetLoop(bool loop) override;
  int GetCurrentPos() override;
  int SetCurrentPos(int ms) override;
  int GetLength() override;
  int SetVolume(int volume) override;
  int GetVolume() override { return file_ ? volume_ : -1; }

 private:
  void Render(float* samples, int frames);  // audio thread, under the lock
  void StartAt(long long frame);
  void Halt();
  long long MsToFrame(int ms) const;

  CAudioOutput output_;
  sf_private_tag* file_ = nullptr;
  long long frames_ = 0;   // total length
  long long frame_ = 0;    // next frame to play
  int rate_ = 0;
  int channels_ = 0;
  bool playing_ = false;   // shared with the audio thread
  bool loop_ = false;
  int volume_ = 0;
  float gain_ = 1.0f;
  StopCount stopCount_;
  int savedPos_ = 0;
};
