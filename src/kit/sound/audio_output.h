// CAudioOutput: one audio device of the kit's SDL audio (CSdlAudio) fed by
// a render function, shared by the stream sound and the MIDI output. The
// device takes interleaved float samples at the rate and channel count
// asked for; SDL converts them for the hardware.
//
// SDL_AUDIODRIVER is respected. When no device opens (no sound card, no
// sound server) the kit's CSdlAudio, which the output holds while it is
// open, switches to SDL's dummy driver, which still asks for samples in
// real time: playback runs, silently.
//
// Threads: Open, Close, SetPaused and the lock run on the UI thread; the
// render function runs on SDL's audio thread. State that both touch is
// changed only while the lock is held (the render function is then not
// running).
#pragma once

#include <functional>
#include <memory>

class CSdlAudio;

class CAudioOutput {
 public:
  // Fills frames * channels interleaved floats; audio thread.
  using Render = std::function<void(float* samples, int frames)>;

  CAudioOutput();
  ~CAudioOutput();
  CAudioOutput(const CAudioOutput&) = delete;
  CAudioOutput& operator=(const CAudioOutput&) = delete;

  int Open(int rate, int channels, Render render);  // 0 = open; starts paused
  void Close();
  bool IsOpen() const { return device_ != 0; }
  void SetPaused(bool paused);
  void Lock();
  void Unlock();

  int GetRate() const { return rate_; }
  int GetChannels() const { return channels_; }

 private:
  static void Callback(void* self, unsigned char* stream, int bytes);

  std::unique_ptr<CSdlAudio> audio_;  // held while a device is open
  unsigned device_ = 0;
  int rate_ = 0;
  int channels_ = 0;
  Render render_;
};

// Holds the output's lock for a scope.
class CAudioLock {
 public:
  explicit CAudioLock(CAudioOutput& output) : output_(output) { output_.Lock(); }
  ~CAudioLock() { output_.Unlock(); }

 private:
  CAudioOutput& output_;
};

// Attenuation in hundredths of a decibel as a linear gain: 0 -> 1.0,
// -10000 (or less) -> exactly 0.
float GainOfVolume(int volume);
