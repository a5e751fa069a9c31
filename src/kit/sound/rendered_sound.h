// CRenderedSound: the transport shared by the kit's back ends that render
// their samples into an audio device (CAudioOutput): the stream sound and
// the MIDI output. It keeps the play state, the loop flag, the volume and
// the outstanding stops (see CSoundBase) and halts and restarts the output;
// a back end supplies what is its own through the hooks below.
//
// Threads: the public calls come from the UI thread. Render runs on the
// audio thread and the *Locked hooks run with the output's lock held, so
// they may touch the state Render reads.
#pragma once

#include "kit/sound/audio_output.h"
#include "kit/sound/sound_base.h"

class CRenderedSound : public CSoundBase {
 public:
  int Open(const char* path) override;
  int Play() override;
  int Resume() override;
  int Stop() override;
  int Pause() override { return Stop(); }
  bool IsPlaying() override;
  int SetLoop(bool loop) override;
  int GetCurrentPos() override;
  int SetCurrentPos(int ms) override;
  int GetLength() override { return opened_ ? LengthMs() : -1; }
  int SetVolume(int volume) override;
  int GetVolume() override { return opened_ ? volume_ : -1; }

 protected:
  // Opens the media at a readable regular file and calls OpenOutput;
  // 0 = ready. Open has closed what was open before.
  virtual int OpenMedia(const char* path) = 0;
  // Fills frames of samples while playing_; audio thread, under the lock.
  virtual void Render(float* samples, int frames) = 0;
  // Moves to ms and says whether it now plays.
  virtual bool StartLocked(int ms) = 0;
  // What else a Stop silences besides clearing playing_.
  virtual void HaltLocked() {}
  virtual int PositionLocked() = 0;
  // Moves to ms while playing or stopped; the position reached, or
  // negative when it cannot.
  virtual int SeekLocked(int ms) = 0;
  virtual int LengthMs() const = 0;

  int OpenOutput(int rate, int channels);  // binds Render to the output
  void ApplyGain(float* samples, int count) const;

  CAudioOutput output_;
  bool opened_ = false;
  bool playing_ = false;  // shared with the audio thread
  bool loop_ = false;

 private:
  void StartAt(int ms);

  int volume_ = 0;
  float gain_ = 1.0f;
  StopCount stopCount_;
  int savedPos_ = 0;
};
