// CAudioOutput over a device of the kit's SDL audio.
#include <cmath>
#include <cstring>

#include "kit/sdl_audio/sdl_audio.h"
#include "kit/sound/audio_output.h"

CAudioOutput::CAudioOutput() = default;

CAudioOutput::~CAudioOutput() { Close(); }

// The scale is logarithmic, 2000 steps to a factor of ten: -2000 gives 0.1, -4000 gives 0.01. At
// -10000 the formula would still leave 0.00001, hence the separate zero.
float GainOfVolume(int volume) {
  if (volume <= -10000) return 0.0f;
  if (volume >= 0) return 1.0f;
  return static_cast<float>(std::pow(10.0, volume / 2000.0));
}

int CAudioOutput::Open(int rate, int channels, Render render) {
  Close();
  if (rate <= 0 || channels <= 0 || channels > 8) return -1;
  render_ = std::move(render);
  AudioDeviceSpec want;
  want.rate = rate;
  want.format = AudioSampleFormat::kFloat;
  want.channels = channels;
  want.frames = AudioPeriodFrames(rate);
  want.callback = &CAudioOutput::Callback;
  want.userdata = this;
  // Set before the device opens, because Callback divides by channels_ on the audio thread.
  rate_ = rate;
  channels_ = channels;
  audio_ = std::make_unique<CSdlAudio>();
  device_ = audio_->OpenDevice(want, nullptr);
  if (device_ == 0) audio_.reset();
  return device_ == 0 ? -1 : 0;
}

void CAudioOutput::Close() {
  if (device_ == 0) return;
  // Closing waits for a running callback to return, so only after it may render_ and the audio
  // subsystem go.
  CSdlAudio::CloseDevice(device_);
  device_ = 0;
  render_ = nullptr;
  audio_.reset();
}

void CAudioOutput::SetPaused(bool paused) { CSdlAudio::PauseDevice(device_, paused); }

void CAudioOutput::Lock() { CSdlAudio::LockDevice(device_); }

void CAudioOutput::Unlock() { CSdlAudio::UnlockDevice(device_); }

void CAudioOutput::Callback(void* self, unsigned char* stream, int bytes) {
  auto* output = static_cast<CAudioOutput*>(self);
  // For two channels, 8192 bytes are 2048 floats, or 1024 frames.
  int frames = bytes / static_cast<int>(sizeof(float)) / output->channels_;
  // Silence first: without a render function, or where it writes nothing, the device plays zeros.
  std::memset(stream, 0, bytes);
  if (output->render_) output->render_(reinterpret_cast<float*>(stream), frames);
}
