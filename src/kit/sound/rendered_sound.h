// CRenderedSound: the kit's back ends that render a sample source
// (CSampleSource) into an audio device (CAudioOutput): the stream sound and
// the MIDI output, which differ only in the source they open. It keeps the
// play state, the loop flag, the volume and the outstanding stops (see
// CSoundBase), halts and restarts the output, and at the end of the source
// stops by itself with the position at the length (or starts again from
// the beginning when the loop flag is set).
//
// Threads: the public calls come from the UI thread. The source is read on
// the audio thread; everything it shares with the UI thread is touched
// only with the output's lock held.
#pragma once

#include <memory>

#include "kit/sound/audio_output.h"
#include "kit/sound/sample_source.h"
#include "kit/sound/sound_base.h"

class CRenderedSound : public CSoundBase {
 public:
  ~CRenderedSound() override { Close(); }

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
  int GetVolume() override { return source_ ? volume_ : -1; }

 protected:
  // The file's source, or null when it is not a file this back end plays.
  virtual std::unique_ptr<CSampleSource> OpenSource(const char* path) = 0;

 private:
  void Render(float* samples, int frames);  // audio thread, under the lock
  void StartAt(int ms);

  CAudioOutput output_;
  std::unique_ptr<CSampleSource> source_;
  bool playing_ = false;  // shared with the audio thread
  bool loop_ = false;
  int volume_ = 0;
  float gain_ = 1.0f;
  StopCount stopCount_;
  int savedPos_ = 0;
};
