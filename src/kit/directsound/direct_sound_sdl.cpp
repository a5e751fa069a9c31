// CDirectSound over the SDL audio subsystem.
#include <SDL.h>

#include <cstring>

#include "kit/base/error_log.h"
#include "kit/directsound/direct_sound.h"

namespace {
constexpr const char* kFallbackDriver = "dummy";
constexpr int kDeviceFrames = 1024;  // one device period, about 23 ms at 44.1 kHz

bool IsDriver(const char* name) {
  const char* current = SDL_GetCurrentAudioDriver();
  return current && std::strcmp(current, name) == 0;
}
}  // namespace

CDirectSound::CDirectSound() {
  subsystemHeld_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  audioReady_ = subsystemHeld_ || InitDriver(kFallbackDriver);
}

CDirectSound::~CDirectSound() {
  if (subsystemHeld_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  else if (audioReady_) SDL_AudioQuit();
}

// Replaces the running audio driver by another one.
bool CDirectSound::InitDriver(const char* driver) {
  CErrorLog::Out("CDirectSound: audio driver %s (%s)", driver, SDL_GetError());
  SDL_AudioQuit();
  return SDL_AudioInit(driver) == 0;
}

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

int CDirectSound::Recover() {
  if (SDL_GetCurrentAudioDriver()) return DS_OK;
  audioReady_ = InitDriver(kFallbackDriver);
  return audioReady_ ? DS_OK : DSERR_GENERIC;
}

const char* CDirectSound::DriverName() const {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

unsigned CDirectSound::OpenOutput(const WAVEFORMATEX& format, CDirectSoundBuffer* buffer, unsigned* deviceBytes) {
  unsigned id = audioReady_ ? TryOpen(format, buffer, deviceBytes) : 0;
  if (id != 0 || IsDriver(kFallbackDriver)) return id;
  // No device of the chosen driver: play silently in real time instead.
  audioReady_ = InitDriver(kFallbackDriver);
  return audioReady_ ? TryOpen(format, buffer, deviceBytes) : 0;
}

unsigned CDirectSound::TryOpen(const WAVEFORMATEX& format, CDirectSoundBuffer* buffer, unsigned* deviceBytes) {
  SDL_AudioSpec want{};
  want.freq = static_cast<int>(format.nSamplesPerSec);
  want.format = format.wBitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  want.channels = static_cast<Uint8>(format.nChannels);
  want.samples = kDeviceFrames;
  want.callback = [](void* self, Uint8* stream, int len) {
    static_cast<CDirectSoundBuffer*>(self)->OnOutput(stream, len);
  };
  want.userdata = buffer;
  SDL_AudioSpec have{};
  SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id == 0) {
    CErrorLog::Out("CDirectSound: SDL_OpenAudioDevice %s", SDL_GetError());
    return 0;
  }
  if (deviceBytes) *deviceBytes = have.size;
  return id;
}
