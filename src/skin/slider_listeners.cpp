#include "skin/slider_listeners.h"

#include <algorithm>

#include "skin/gui_slider.h"

void CPlaySliderEventListener::OnValueChanged(unsigned int value) {
  if (host_) host_->Seek(static_cast<int>(value));
}

// A negative position shows as the end (unsigned comparison).
void CPlaySliderEventListener::Follow(CGUISlider& slider, const FrameValues& values) {
  slider.max = static_cast<unsigned int>(values.length);
  slider.value = std::min(static_cast<unsigned int>(values.position), slider.max);
}

void CVolumeSliderEventListener::OnValueChanging(unsigned int value) {
  if (host_) host_->SetVolume(SliderToVolume(value));
}

void CVolumeSliderEventListener::OnValueChanged(unsigned int value) { OnValueChanging(value); }

// While muted the thumb stays where it was.
void CVolumeSliderEventListener::Follow(CGUISlider& slider, const FrameValues& values) {
  slider.max = kMax;
  if (host_ && !host_->GetTransport().muted) slider.value = cache_.Map(values.volume, slider.max);
}
