// CStreamSound: the kit's streaming sound for WAV and MP3 files. The file
// is decoded by libsndfile while it plays, straight into an audio device
// (CAudioOutput). Follows CSoundBase, outstanding stops included
// (CRenderedSound keeps them); at the end of the file it stops by itself
// with the position at the length (or starts again from the beginning when
// the loop flag is set).
#pragma once

#include "kit/sound/rendered_sound.h"

struct sf_private_tag;

class CStreamSound : public CRenderedSound {
 public:
  CStreamSound() = default;
  ~CStreamSound() override { Close(); }

  int Close() override;

 private:
  int OpenMedia(const char* path) override;
  void Render(float* samples, int frames) override;
  bool StartLocked(int ms) override;
  int PositionLocked() override;
  int SeekLocked(int ms) override;
  int LengthMs() const override;

  long long MsToFrame(int ms) const;

  sf_private_tag* file_ = nullptr;
  long long frames_ = 0;  // total length
  long long frame_ = 0;   // next frame to play
  int rate_ = 0;
  int channels_ = 0;
};
