/*
 * Plays the float samples of a render function on SDL's default audio device. Opening starts the
 * audio subsystem when needed; if no device opens, the process is switched to the dummy driver and
 * the open is tried once more. The subsystem's state is shared by the outputs under one mutex and
 * stays up when an output closes. SDL calls back on its own audio thread, so closing stops the
 * device before the render function is dropped.
 */
#include <SDL2/SDL.h>

#include <cmath>
#include <cstring>
#include <mutex>

#include "kit/base/error_log.h"
#include "kit/sound/audio_output.h"

namespace {
// Guards audioReady and the driver switch. InitAudio and SwitchToDummyDriver do not take it
// themselves; Open calls them with it held.
std::mutex initLock;
bool audioReady = false;

bool InitAudio() {
  if (audioReady) return true;
  audioReady = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!audioReady) CErrorLog::Out("sound: SDL audio: %s", SDL_GetError());
  return audioReady;
}

// From now on the process plays into the dummy driver.
bool SwitchToDummyDriver() {
  if (audioReady) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // The hint is read when the subsystem starts, so it is set between the quit and the new start.
  // The override priority makes it win over SDL_AUDIODRIVER.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  audioReady = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  return audioReady;
}

bool OnDummyDriver() {
  const char* driver = SDL_GetCurrentAudioDriver();
  return driver && std::strcmp(driver, "dummy") == 0;
}
}  // namespace

// For example, -1000 is -10 dB: 10^(-1000 / 2000) is about 0.316.
float GainOfVolume(int volume) {
  if (volume <= -10000) return 0.0f;
  if (volume >= 0) return 1.0f;
  return static_cast<float>(std::pow(10.0, volume / 2000.0));
}

const char* CAudioOutput::CurrentDriver() {
  std::lock_guard<std::mutex> hold(initLock);
  return audioReady ? SDL_GetCurrentAudioDriver() : nullptr;
}

int CAudioOutput::Open(int rate, int channels, Render render) {
  Close();
  if (rate <= 0 || channels <= 0 || channels > 8) return -1;
  render_ = std::move(render);
  SDL_AudioSpec want{};
  want.freq = rate;
  want.format = AUDIO_F32SYS;
  want.channels = static_cast<Uint8>(channels);
  want.samples = 1024;  // about 23 ms at 44.1 kHz
  want.callback = &CAudioOutput::Callback;
  want.userdata = this;
  rate_ = rate;
  // Set before the device opens, because Callback divides by channels_.
  channels_ = channels;
  std::lock_guard<std::mutex> hold(initLock);
  if (InitAudio()) device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  // With the dummy driver already in use, a second try would only repeat the first.
  if (device_ == 0 && !OnDummyDriver()) {
    CErrorLog::Out("sound: no audio device (%s); playing silently", SDL_GetError());
    if (SwitchToDummyDriver()) device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  }
  return device_ == 0 ? -1 : 0;
}

void CAudioOutput::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  render_ = nullptr;
}

void CAudioOutput::SetPaused(bool paused) {
  if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void CAudioOutput::Lock() {
  if (device_) SDL_LockAudioDevice(device_);
}

void CAudioOutput::Unlock() {
  if (device_) SDL_UnlockAudioDevice(device_);
}

void CAudioOutput::Callback(void* self, unsigned char* stream, int bytes) {
  auto* output = static_cast<CAudioOutput*>(self);
  int frames = bytes / static_cast<int>(sizeof(float)) / output->channels_;
  // Zeroed first, so whatever the render function leaves unwritten is silence.
  std::memset(stream, 0, bytes);
  if (output->render_) output->render_(reinterpret_cast<float*>(stream), frames);
}
