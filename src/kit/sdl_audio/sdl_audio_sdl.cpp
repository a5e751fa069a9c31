// The module "sdl": SDL's audio subsystem, held by CSdlAudio, and its
// devices.
#include <SDL.h>

#include <cstring>
#include <mutex>

#include "kit/base/error_log.h"
#include "kit/module/module.h"
#include "kit/sdl_audio/sdl_audio_module.h"

namespace {

constexpr const char* kFallbackDriver = "dummy";

// Guards the holder count and both flags, and is held while drivers start, stop or switch. It is
// not recursive: the helpers that change the flags expect the caller to hold it.
std::mutex lock;
int holders = 0;
bool subsystemHeld = false;  // a reference on SDL's audio subsystem
bool driverReady = false;

bool OnFallbackDriver() {
  const char* current = SDL_GetCurrentAudioDriver();
  return current && std::strcmp(current, kFallbackDriver) == 0;
}

// Replaces the running driver, if any, by the dummy one.
bool StartFallbackDriver() {
  // Logged first, because SDL_GetError() gives the latest error and the calls below may replace
  // it.
  CErrorLog::Out("sound: SDL audio driver %s (%s)", kFallbackDriver, SDL_GetError());
  SDL_AudioQuit();
  // Naming the driver here bypasses SDL_AUDIODRIVER and leaves no setting behind, so a later first
  // holder starts with the usual choice again.
  driverReady = SDL_AudioInit(kFallbackDriver) == 0;
  return driverReady;
}

void Hold() {
  std::lock_guard<std::mutex> hold(lock);
  if (holders++ > 0) return;
  subsystemHeld = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  driverReady = subsystemHeld || StartFallbackDriver();
}

void Release() {
  std::lock_guard<std::mutex> hold(lock);
  if (--holders > 0) return;
  // The stop must match the start: a counted SDL_InitSubSystem reference is given back through
  // SDL_QuitSubSystem, even if the driver was switched since. A dummy driver started without that
  // reference is stopped directly.
  if (subsystemHeld) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  else if (driverReady) SDL_AudioQuit();
  subsystemHeld = driverReady = false;
}

SDL_AudioFormat FormatOf(AudioSampleFormat format) {
  switch (format) {
    case AudioSampleFormat::kU8:
      return AUDIO_U8;
    case AudioSampleFormat::kS16LE:
      return AUDIO_S16LSB;
    case AudioSampleFormat::kFloat:
      return AUDIO_F32SYS;
  }
  // Reached only by a value outside the enumerators.
  return AUDIO_S16LSB;
}

unsigned OpenOnce(const SDL_AudioSpec& want, unsigned* periodBytes) {
  SDL_AudioSpec have{};
  // The 0 for allowed changes makes SDL convert for the hardware, so the callback sees the format
  // asked for. have.size is in bytes: 1024 frames of 16-bit stereo give 1024 * 2 * 2 = 4096.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id != 0 && periodBytes) *periodBytes = have.size;
  return id;
}

unsigned Open(const AudioDeviceSpec& asked, unsigned* periodBytes) {
  SDL_AudioSpec want{};
  want.freq = asked.rate;
  want.format = FormatOf(asked.format);
  want.channels = static_cast<Uint8>(asked.channels);
  want.samples = static_cast<Uint16>(asked.frames);
  want.callback = asked.callback;
  want.userdata = asked.userdata;
  // Held over both tries, so no other open or release comes between the driver switch and the
  // second try.
  std::lock_guard<std::mutex> hold(lock);
  const unsigned id = driverReady ? OpenOnce(want, periodBytes) : 0;
  // A failure on the dummy driver is final, as there is nothing left to fall back to.
  if (id != 0 || OnFallbackDriver()) return id;
  CErrorLog::Out("sound: no audio device (%s); playing silently", SDL_GetError());
  return StartFallbackDriver() ? OpenOnce(want, periodBytes) : 0;
}

bool Recover() {
  std::lock_guard<std::mutex> hold(lock);
  // A running driver is left as it is, whichever it is. No device is reopened here; that is up to
  // the holders.
  if (SDL_GetCurrentAudioDriver()) return true;
  return StartFallbackDriver();
}

const char* Driver() {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

// The entries are matched by position to the fields of SdlAudioModule. Several share a signature,
// so a swapped pair such as lock and unlock would still compile.
const SdlAudioModule kModule = {
    Hold,
    Release,
    Open,
    Recover,
    Driver,
    [](unsigned device) { SDL_CloseAudioDevice(device); },
    [](unsigned device, bool paused) { SDL_PauseAudioDevice(device, paused ? 1 : 0); },
    [](unsigned device) { SDL_LockAudioDevice(device); },
    [](unsigned device) { SDL_UnlockAudioDevice(device); },
    [](unsigned device) { return SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED; },
    [] { return SDL_GetError(); },
};

}  // namespace

BRAMBLE_MODULE_ENTRY const SdlAudioModule* bramble_sdl_audio() { return &kModule; }
