// CSdlAudio: the process's one owner of SDL's audio subsystem, whose state
// SDL keeps for the whole process. Whoever opens SDL audio devices (the
// kit's audio output and its DirectSound) holds a CSdlAudio meanwhile and
// opens them through it.
//
// The first holder starts the subsystem with SDL's usual driver
// (SDL_AUDIODRIVER is respected); the last one stops it again, so the next
// start chooses afresh. When the chosen driver cannot start, or opens no
// device, the subsystem switches to SDL's "dummy" driver, which consumes
// sound silently in real time: playback never fails for lack of a sound
// card. Any thread; the holders' devices are theirs to use and close.
#pragma once

struct SDL_AudioSpec;

class CSdlAudio {
 public:
  CSdlAudio();
  ~CSdlAudio();
  CSdlAudio(const CSdlAudio&) = delete;
  CSdlAudio& operator=(const CSdlAudio&) = delete;

  // SDL_OpenAudioDevice on the default device, without changes to the
  // format asked for; on failure the dummy driver is tried once. The
  // device id, or 0 when none opens.
  unsigned OpenDevice(const SDL_AudioSpec& want, SDL_AudioSpec* have);
  // Brings a driver back after the devices were lost (the dummy driver
  // when none runs); true when one runs.
  bool Recover();
  // The driver in use ("pulseaudio", "disk", "dummy", ...), "" for none.
  static const char* CurrentDriver();
};
