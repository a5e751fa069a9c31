// What an audio device is opened with: its sample format and the callback
// that fills it (on the device's own thread).
#pragma once

enum class AudioSampleFormat { kU8, kS16LE, kFloat };

struct AudioDeviceSpec {
  int rate = 0;  // frames a second
  int channels = 0;
  AudioSampleFormat format = AudioSampleFormat::kS16LE;
  int frames = 0;  // one device period
  void (*callback)(void* userdata, unsigned char* stream, int bytes) = nullptr;
  void* userdata = nullptr;
};
