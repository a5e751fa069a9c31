// CSdlAudio: the process's one owner of SDL's audio subsystem, whose state
// SDL keeps for the whole process. Whoever opens audio devices (the kit's
// audio output and its DirectSound) holds a CSdlAudio meanwhile and opens
// them through it. SDL itself lives in the module "sdl" (kit/module),
// loaded by the first holder; without it no device opens.
//
// The first holder starts the subsystem with SDL's usual driver
// (SDL_AUDIODRIVER is respected); the last one stops it again, so the next
// start chooses afresh. When the chosen driver cannot start, or opens no
// device, the subsystem switches to SDL's "dummy" driver, which consumes
// sound silently in real time: playback never fails for lack of a sound
// card. Any thread; the holders' devices are theirs to use and close.
#pragma once

#include "kit/sdl_audio/audio_device_spec.h"

struct SdlAudioModule;

class CSdlAudio {
 public:
  CSdlAudio();
  ~CSdlAudio();
  CSdlAudio(const CSdlAudio&) = delete;
  CSdlAudio& operator=(const CSdlAudio&) = delete;

  // Opens the default device, without changes to the format asked for; on
  // failure the dummy driver is tried once. The device id, or 0 when none
  // opens; *periodBytes (when given) is what one callback fills. The
  // device starts paused.
  unsigned OpenDevice(const AudioDeviceSpec& want, unsigned* periodBytes);
  // Brings a driver back after the devices were lost (the dummy driver
  // when none runs); true when one runs.
  bool Recover();
  // The driver in use ("pulseaudio", "disk", "dummy", ...), "" for none.
  static const char* CurrentDriver();

  // A device opened here. Closing waits for its callback to return.
  static void CloseDevice(unsigned device);
  static void PauseDevice(unsigned device, bool paused);
  static void LockDevice(unsigned device);  // the callback does not run meanwhile
  static void UnlockDevice(unsigned device);
  static bool IsDeviceStopped(unsigned device);  // the device went away
  static const char* LastError();

 private:
  const SdlAudioModule* module_;
};
