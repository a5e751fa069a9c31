// CSdlAudio over the module "sdl".
#include "kit/sdl_audio/sdl_audio.h"

#include "kit/module/module.h"
#include "kit/sdl_audio/sdl_audio_module.h"

namespace {
// The lookup runs once per process, on first use. Its result is kept even when null, so a module
// that was not found is not looked for again.
const SdlAudioModule* Module() {
  static const SdlAudioModule* module = [] {
    auto* entry = module::Function<const SdlAudioModule*()>("sdl", "bramble_sdl_audio");
    return entry ? entry() : nullptr;
  }();
  return module;
}
}  // namespace

CSdlAudio::CSdlAudio() : module_(Module()) {
  if (module_) module_->hold();
}

CSdlAudio::~CSdlAudio() {
  if (module_) module_->release();
}

// Without the module this returns 0, the same as a failed open, and leaves *periodBytes untouched.
unsigned CSdlAudio::OpenDevice(const AudioDeviceSpec& want, unsigned* periodBytes) {
  return module_ ? module_->open(want, periodBytes) : 0;
}

bool CSdlAudio::Recover() { return module_ && module_->recover(); }

const char* CSdlAudio::CurrentDriver() { return Module() ? Module()->driver() : ""; }

// Device 0 means nothing was opened and is ignored here and in the calls below. Any other id came
// from the module's own open, so Module() is not null there.
void CSdlAudio::CloseDevice(unsigned device) {
  if (device) Module()->close(device);
}

void CSdlAudio::PauseDevice(unsigned device, bool paused) {
  if (device) Module()->pause(device, paused);
}

void CSdlAudio::LockDevice(unsigned device) {
  if (device) Module()->lock(device);
}

void CSdlAudio::UnlockDevice(unsigned device) {
  if (device) Module()->unlock(device);
}

bool CSdlAudio::IsDeviceStopped(unsigned device) { return device && Module()->stopped(device); }

const char* CSdlAudio::LastError() { return Module() ? Module()->error() : "the sdl module is missing"; }
