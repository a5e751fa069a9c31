// CGUIButtonEventListener: what a CGUIButton calls while it polls the
// mouse. Subclasses override the hooks they care about; the defaults do
// nothing, hit everywhere and draw nothing.
#pragma once

class CDIB32;
class CGUIButton;

class CGUIButtonEventListener {
 public:
  virtual void OnFrameStart() {}
  virtual void OnRightClick() {}
  virtual void OnLeftClick() {}
  virtual void OnRightDown() {}
  virtual void OnLeftDown() {}
  virtual void OnRightUp() {}
  virtual void OnLeftUp() {}
  virtual bool HitTest(int /*x*/, int /*y*/) { return true; }
  virtual int DrawState(CDIB32* /*target*/, int /*x*/, int /*y*/, bool /*pushed*/, bool /*in*/) { return 0; }
  virtual bool WasClicked() { return false; }
  virtual ~CGUIButtonEventListener() = default;

  // The button that owns this listener (set when the button takes it), so
  // a listener can choose its image from the button's state.
  void SetButton(const CGUIButton* button) { button_ = button; }
  const CGUIButton* GetButton() const { return button_; }

 private:
  const CGUIButton* button_ = nullptr;
};
