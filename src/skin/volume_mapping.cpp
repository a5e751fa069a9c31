#include "skin/volume_mapping.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

int SliderToVolume(unsigned int value) {
  const std::uint32_t exponent = 1000u - value;  // unsigned on purpose
  const double power = std::pow(kVolumeBase, static_cast<double>(exponent));
  // A value above 1000 wraps the exponent; keep the result representable.
  return -static_cast<int>(std::trunc(std::min(power, 2147483647.0)));
}

unsigned int VolumeToSlider::Map(int volume, unsigned int max) {
  const int attenuation = -volume;
  if (attenuation != lastAttenuation_) {
    lastAttenuation_ = attenuation;
    // A volume above full (positive) counts as full: no logarithm of it.
    lastSteps_ = attenuation > 0 ? std::log(attenuation) / std::log(kVolumeBase) : 0.0;
  }
  const double steps = std::clamp(1000.0 - lastSteps_, -2147483648.0, 2147483647.0);
  const auto value = static_cast<unsigned int>(static_cast<int>(std::trunc(steps)));
  return std::min(value, max);
}
