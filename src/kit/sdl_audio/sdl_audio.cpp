#include "kit/sdl_audio/sdl_audio.h"

#include <SDL.h>

#include <cstring>
#include <mutex>

#include "kit/base/error_log.h"

namespace {

constexpr const char* kFallbackDriver = "dummy";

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
  CErrorLog::Out("sound: SDL audio driver %s (%s)", kFallbackDriver, SDL_GetError());
  SDL_AudioQuit();
  driverReady = SDL_AudioInit(kFallbackDriver) == 0;
  return driverReady;
}

}  // namespace

CSdlAudio::CSdlAudio() {
  std::lock_guard<std::mutex> hold(lock);
  if (holders++ > 0) return;
  subsystemHeld = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  driverReady = subsystemHeld || StartFallbackDriver();
}

CSdlAudio::~CSdlAudio() {
  std::lock_guard<std::mutex> hold(lock);
  if (--holders > 0) return;
  if (subsystemHeld) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  else if (driverReady) SDL_AudioQuit();
  subsystemHeld = driverReady = false;
}

unsigned CSdlAudio::OpenDevice(const SDL_AudioSpec& want, SDL_AudioSpec* have) {
  std::lock_guard<std::mutex> hold(lock);
  SDL_AudioDeviceID id = driverReady ? SDL_OpenAudioDevice(nullptr, 0, &want, have, 0) : 0;
  if (id != 0 || OnFallbackDriver()) return id;
  CErrorLog::Out("sound: no audio device (%s); playing silently", SDL_GetError());
  return StartFallbackDriver() ? SDL_OpenAudioDevice(nullptr, 0, &want, have, 0) : 0;
}

bool CSdlAudio::Recover() {
  std::lock_guard<std::mutex> hold(lock);
  if (SDL_GetCurrentAudioDriver()) return true;
  return StartFallbackDriver();
}

const char* CSdlAudio::CurrentDriver() {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}
