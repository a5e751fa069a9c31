// CGUISlider: a horizontal slider polled once per frame. Pressing anywhere
// on the track or the thumb starts a drag; while dragging the value
// follows the mouse (clamped to 0..max, also outside the slider) and the
// listener hears OnValueChanging every frame and OnValueChanged at the
// release. A locked slider cannot start a drag; one in progress goes on.
#pragma once

#include "kit/base/smart_ptr.h"
#include "kit/gui/gui_parts.h"
#include "skin/gui_slider_event_listener.h"

class CGUISlider : public IGUIParts {
 public:
  int Draw(CDIB32* target) override;
  void Reset() override {}

  void SetEvent(smart_ptr<CGUISliderEventListener> listener) { listener_ = std::move(listener); }
  CGUISliderEventListener* GetEvent() const { return listener_.get(); }

  unsigned int value = 0;
  unsigned int max = 100;
  int thumbOffsetX = 0;
  int thumbOffsetY = 0;
  int trackLength = 0;  // 0: the track picture's width
  bool dragging = false;
  bool in = false;

 private:
  smart_ptr<CGUISliderEventListener> listener_;
  int prevButtons_ = 0;
};
