// CSoundBase: the interface every sound and movie back end implements.
//
// Units: positions and lengths are signed 32-bit milliseconds; volumes are
// hundredths of a decibel of attenuation, 0 = full volume, -10000 = silence.
// Integer results are 0 for success. All calls come from the UI thread.
//
// Outstanding stops: Stop raises a positive count by one and leaves 0 at 0;
// when the media is playing it then sets the count to 1, saves the position
// and halts. Resume does nothing at count 0; otherwise it lowers the count
// and, only when it reaches 0 and the media is not playing, restarts from
// the saved position. Play sets the count to 0. (StopCount implements it.)
#pragma once

class CSoundBase {
 public:
  virtual ~CSoundBase() = default;                 // releases everything opened
  virtual int Open(const char* path) = 0;          // 0 = ready to play
  virtual int Close() = 0;                         // object stays usable
  virtual int Play() = 0;                          // from the start; clears stops
  virtual int Resume() = 0;                        // undoes one Stop or Pause
  virtual int Stop() = 0;
  virtual int Pause() = 0;
  virtual bool IsPlaying() = 0;
  virtual int SetLoop(bool loop) = 0;
  virtual int GetCurrentPos() = 0;                 // negative: cannot tell
  virtual int SetCurrentPos(int ms) = 0;
  virtual int GetLength() = 0;                     // <= 0: cannot tell
  virtual int SetVolume(int volume) = 0;
  virtual int GetVolume() = 0;

  // Time conversions inherited unchanged by every back end.
  virtual void MsToTime(int ms, int& hours, int& minutes, int& seconds, int& millis) const {
    millis = ms % 1000;
    seconds = ms / 1000 % 60;
    minutes = ms / 60000 % 60;
    hours = ms / 3600000;
  }
  virtual int TimeToMs(int hours, int minutes, int seconds, int millis) const {
    return ((hours * 60 + minutes) * 60 + seconds) * 1000 + millis;
  }
};

// The outstanding-stop count shared by the program's own back ends.
class StopCount {
 public:
  // Stop's first step; returns nothing, the caller then checks IsPlaying.
  void OnStop() {
    if (count_ > 0) ++count_;
    else if (count_ < 0) --count_;
  }
  // Stop, when the media was playing.
  void OnHalt() { count_ = 1; }
  // Resume: true when the caller should really restart now (count reached
  // 0 from above); the caller also checks that it is not playing.
  bool OnResume() {
    if (count_ == 0) return false;
    --count_;
    return count_ == 0;
  }
  bool Outstanding() const { return count_ != 0; }
  void Clear() { count_ = 0; }
  int Value() const { return count_; }

 private:
  int count_ = 0;
};
