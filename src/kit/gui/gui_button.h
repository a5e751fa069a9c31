// CGUIButton: a push button polled once per frame. It derives press,
// release and click from the mouse buttons of this frame and the last, in
// a fixed order its listeners rely on:
//   - a press counts only when the mouse was over the button in the
//     previous frame as well;
//   - a click is a release over the button after a press on it;
//   - a press or release over the button fires OnLeftDown / OnLeftUp even
//     when the other half happened elsewhere.
// While the mouse is over the button (or it is held) the button consumes
// the mouse's edges, so nothing below sees the press.
#pragma once

#include "kit/base/smart_ptr.h"
#include "kit/gui/gui_button_event_listener.h"
#include "kit/gui/gui_parts.h"

class CGUIButton : public IGUIParts {
 public:
  int Draw(CDIB32* target) override;
  void Reset() override;

  // Takes ownership of the listener (shared).
  void SetEvent(smart_ptr<CGUIButtonEventListener> listener);
  CGUIButtonEventListener* GetEvent() const { return listener_.get(); }

  // What a left click over the button does, without the mouse (the
  // keyboard, assistive technology): its listener hears the press, the
  // release and the click, in the order a click brings them.
  void Press();

  bool IsPushed() const { return pushed_; }
  bool WasIn() const { return wasIn_; }

 private:
  void FireEdges(int down, int up);

  smart_ptr<CGUIButtonEventListener> listener_;
  bool pushed_ = false;
  int prevButtons_ = 0;
  bool wasIn_ = false;
  bool leftPushes_ = true;
  bool rightPushes_ = false;
};
