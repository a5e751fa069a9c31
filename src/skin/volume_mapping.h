// The volume slider's scale: 0 to 1000, 1000 loudest, exponential in the
// attenuation so a full sweep covers 0 to -100 dB (1.009252886 is the
// 1000th root of 10000).
#pragma once

constexpr double kVolumeBase = 1.009252886;

// Slider value to attenuation in 1/100 dB: 1000 gives -1, 0 gives -9999.
int SliderToVolume(unsigned int value);

// Attenuation to slider value, clamped to max. Recomputing the logarithm
// only when the volume changes is what the cache is for.
class VolumeToSlider {
 public:
  unsigned int Map(int volume, unsigned int max);

 private:
  int lastAttenuation_ = 0;
  double lastSteps_ = 0.0;
};
