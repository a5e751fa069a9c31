// CGUISliderEventListener: what a CGUISlider asks and tells while it polls
// the mouse. The defaults neither hit nor draw.
#pragma once

class CDIB32;

class CGUISliderEventListener {
 public:
  virtual void OnFrameStart() {}
  virtual void OnValueChanging(unsigned int /*value*/) {}  // every frame of a drag
  virtual void OnValueChanged(unsigned int /*value*/) {}   // when a drag ends
  virtual bool HitTestTrack(int /*x*/, int /*y*/) { return false; }
  virtual bool HitTestThumb(int /*x*/, int /*y*/) { return false; }
  virtual int PositionToValue(int /*x*/, int /*y*/, unsigned int /*max*/, int /*trackLength*/) { return 0; }
  virtual bool GetThumbOffset(unsigned int /*value*/, unsigned int /*max*/, int& dx, int& dy, int /*trackLength*/) {
    dx = dy = 0;
    return false;
  }
  virtual int DrawSlider(CDIB32* /*target*/, int /*trackX*/, int /*trackY*/, int /*thumbX*/, int /*thumbY*/,
                         bool /*pushed*/, bool /*in*/) {
    return 0;
  }
  virtual ~CGUISliderEventListener() = default;

  // When locked the thumb is neither drawn nor draggable.
  virtual bool IsLocked() const { return false; }
};
