// What an audio device is opened with: its sample format and the callback
// that fills it (on the device's own thread).
#pragma once

enum class AudioSampleFormat { kU8, kS16LE, kFloat };

struct AudioDeviceSpec {
  int rate = 0;  // frames a second
  int channels = 0;
  AudioSampleFormat format = AudioSampleFormat::kS16LE;
  int frames = 0;  // one device period: AudioPeriodFrames(rate)
  void (*callback)(void* userdata, unsigned char* stream, int bytes) = nullptr;
  void* userdata = nullptr;
};

// The frames of one device period at a rate: about 23 ms (1024 at
// 44.1 kHz), a power of two as SDL's drivers want, at least one. A fixed
// 1024 would be minutes at a rate of a few hertz (a damaged file's), which
// SDL's silent driver sleeps through and closing the device waits for.
constexpr int AudioPeriodFrames(int rate) {
  constexpr int kPeriodsASecond = 43, kMostFrames = 8192;
  int frames = 1;
  while (frames * 2 <= rate / kPeriodsASecond && frames < kMostFrames) frames *= 2;
  return frames;
}
