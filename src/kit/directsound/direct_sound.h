// CDirectSound: the process's sound output device, and the factory of its
// looping ring buffers (CDirectSoundBuffer). Each buffer plays through an
// output device of the SDL audio subsystem opened in the buffer's format.
//
// The driver is SDL's usual choice (SDL_AUDIODRIVER is respected); when no
// output device can be opened the device falls back to SDL's "dummy"
// driver, which consumes the sound silently in real time, so playback never
// fails for lack of a sound card (both through the kit's CSdlAudio, which
// it holds for its lifetime). UI thread only.
#pragma once

#include <memory>

#include "kit/directsound/direct_sound_buffer.h"
#include "kit/directsound/wave_format.h"
#include "kit/sdl_audio/sdl_audio.h"

// Buffer capability flags (the values the callers pass in DSBUFFERDESC).
constexpr unsigned DSBCAPS_CTRLVOLUME = 0x80;
constexpr unsigned DSBCAPS_CTRLPOSITIONNOTIFY = 0x100;
constexpr unsigned DSBCAPS_GLOBALFOCUS = 0x8000;
constexpr unsigned DSBCAPS_GETCURRENTPOSITION2 = 0x10000;

struct DSBUFFERDESC {
  unsigned dwSize = 20;
  unsigned dwFlags = 0;
  unsigned dwBufferBytes = 0;
  const WAVEFORMATEX* lpwfxFormat = nullptr;
};

class CDirectSound {
 public:
  CDirectSound() = default;
  CDirectSound(const CDirectSound&) = delete;
  CDirectSound& operator=(const CDirectSound&) = delete;

  // A stopped ring of desc.dwBufferBytes bytes (rounded down to whole
  // sample frames) in the PCM format desc.lpwfxFormat, filled with
  // silence. DS_OK, or DSERR_INVALIDCALL for a bad description and
  // DSERR_GENERIC when no output device opens even on the fallback.
  int CreateSoundBuffer(const DSBUFFERDESC& desc, std::unique_ptr<CDirectSoundBuffer>& buffer);

  // Lost-buffer recovery: brings the audio subsystem back (falling back to
  // the dummy driver) so that a lost buffer's Restore can reopen its
  // output. DS_OK when an audio driver is ready.
  int Recover();

  // The SDL driver in use ("pulseaudio", "disk", "dummy", ...).
  const char* DriverName() const { return CSdlAudio::CurrentDriver(); }

  // Opens an output device for a buffer; 0 when none opens. The device
  // starts paused. Used by CDirectSoundBuffer (creation and Restore).
  unsigned OpenOutput(const WAVEFORMATEX& format, CDirectSoundBuffer* buffer, unsigned* deviceBytes);

 private:
  CSdlAudio audio_;
};
