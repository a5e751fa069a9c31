// The module "sdl" as CSdlAudio sees it: its entry point
// bramble_sdl_audio() gives this table of the subsystem's and the devices'
// operations, which CSdlAudio's own follow.
#pragma once

#include "kit/sdl_audio/audio_device_spec.h"

struct SdlAudioModule {
  void (*hold)();  // the first holder starts the subsystem
  void (*release)();  // the last one stops it
  unsigned (*open)(const AudioDeviceSpec& want, unsigned* periodBytes);
  bool (*recover)();
  const char* (*driver)();
  void (*close)(unsigned device);
  void (*pause)(unsigned device, bool paused);
  void (*lock)(unsigned device);
  void (*unlock)(unsigned device);
  bool (*stopped)(unsigned device);
  const char* (*error)();
};
