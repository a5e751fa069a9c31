// IGUIParts: a polled control. Each frame its owner calls Draw, which reads
// the shared mouse, updates the control's state, calls its listener and
// draws it into the target. No control is driven by window messages.
// UI thread only.
#pragma once

#include "kit/base/smart_ptr.h"
#include "kit/input/mouse.h"

class CDIB32;

class IGUIParts {
 public:
  virtual ~IGUIParts() = default;
  // Updates and draws the control for this frame: 0, or -1 without a mouse.
  virtual int Draw(CDIB32* target) = 0;
  virtual void SetMouse(smart_ptr<CMouseEx> mouse) { mouse_ = std::move(mouse); }
  virtual smart_ptr<CMouseEx> GetMouse() { return mouse_; }
  virtual void Reset() {}  // clears the per-frame state

  void SetXY(int x, int y) {
    x_ = x;
    y_ = y;
  }
  int GetX() const { return x_; }
  int GetY() const { return y_; }

 protected:
  smart_ptr<CMouseEx> mouse_;
  int x_ = 0;
  int y_ = 0;
};
