// CDirectSound over the SDL audio subsystem.
#include <SDL.h>

#include "kit/base/error_log.h"
#include "kit/directsound/direct_sound.h"

namespace {
constexpr int kDeviceFrames = 1024;  // one device period, about 23 ms at 44.1 kHz
}  // namespace

// Checks the description, builds the ring and opens its output, handing the ring over only when
// all of that has worked. On a failed open the local ring is destroyed.
int CDirectSound::CreateSoundBuffer(const DSBUFFERDESC& desc, std::unique_ptr<CDirectSoundBuffer>& buffer) {
  buffer.reset();
  const WAVEFORMATEX* f = desc.lpwfxFormat;
  if (!f || f->wFormatTag != WAVE_FORMAT_PCM || (f->wBitsPerSample != 8 && f->wBitsPerSample != 16) ||
      f->nChannels == 0 || f->nSamplesPerSec == 0 || desc.dwBufferBytes < f->nBlockAlign || f->nBlockAlign == 0)
    return DSERR_INVALIDCALL;
  auto ring = std::make_unique<CDirectSoundBuffer>(this, *f, desc.dwBufferBytes);
  if (!ring->OpenOutput()) return DSERR_GENERIC;
  buffer = std::move(ring);
  return DS_OK;
}

// Readies only the audio subsystem; each lost buffer still needs its own Restore afterwards.
int CDirectSound::Recover() { return audio_.Recover() ? DS_OK : DSERR_GENERIC; }

unsigned CDirectSound::OpenOutput(const WAVEFORMATEX& format, CDirectSoundBuffer* buffer, unsigned* deviceBytes) {
  SDL_AudioSpec want{};
  want.freq = static_cast<int>(format.nSamplesPerSec);
  // Must agree with the ring, which uses 0x80 as silence for 8-bit sound and scales 16-bit samples
  // low byte first.
  want.format = format.wBitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  want.channels = static_cast<Uint8>(format.nChannels);
  want.samples = kDeviceFrames;
  // Captures nothing, so it converts to the plain function pointer SDL takes; the ring arrives
  // through userdata.
  want.callback = [](void* self, Uint8* stream, int len) {
    static_cast<CDirectSoundBuffer*>(self)->OnOutput(stream, len);
  };
  want.userdata = buffer;
  SDL_AudioSpec have{};
  const unsigned id = audio_.OpenDevice(want, &have);
  if (id == 0) {
    CErrorLog::Out("CDirectSound: SDL_OpenAudioDevice %s", SDL_GetError());
    return 0;
  }
  // The size of one device period in bytes: 1024 frames of 16-bit stereo give 4096. Callers may
  // pass null.
  if (deviceBytes) *deviceBytes = have.size;
  return id;
}
