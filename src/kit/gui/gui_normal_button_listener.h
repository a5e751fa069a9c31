// CGUINormalButtonListener: the kit's ordinary button behaviour. Its type
// bits (kit/gui/button_type.h) choose how the button acts and looks.
// OnClick is the action hook; WasClicked reports a click of this frame.
#pragma once

#include "kit/base/smart_ptr.h"
#include "kit/gui/button_type.h"
#include "kit/gui/gui_button_event_listener.h"
#include "kit/surface/plane_loader.h"

class CGUINormalButtonListener : public CGUIButtonEventListener {
 public:
  void OnFrameStart() override { clicked_ = false; }
  void OnLeftClick() override;
  void OnLeftDown() override;
  bool WasClicked() override { return clicked_; }

  virtual void SetPlaneLoader(smart_ptr<CPlaneLoaderBasePre> loader, int baseImage);
  virtual void SetType(int type);
  virtual int GetType() const { return type_; }
  virtual void SetToggled(bool toggled) { toggled_ = toggled; }
  virtual bool IsToggled() const { return toggled_; }
  virtual void SetAnimationCount(int count) { animationCount_ = count; }
  virtual void SetImageOffset(int offset) { imageOffset_ = offset; }
  virtual int GetImageOffset() const { return imageOffset_; }
  // The image for the pressed or unpressed look.
  virtual CDIB32* GetStatePlane(bool pushed);
  virtual void OnClick() {}

 protected:
  smart_ptr<CPlaneLoaderBasePre> planeLoader_;
  int baseImage_ = 0;
  int type_ = kButtonClick;
  bool toggled_ = false;
  bool clicked_ = false;
  int animationCount_ = 0;
  int imageOffset_ = 0;
};
