// CGUINormalButtonListener: the kit's ordinary button behaviour. Its type
// bits choose how the button acts and looks:
//   2  two-state: while toggled the state images shift
//   4  pixel-exact hit test on images with alpha
//   8  acts on press (OnClick on left down) and looks pressed while hovered
//   16 animated
//   32, 64 image chosen from outside through SetImageOffset
// OnClick is the action hook; WasClicked reports a click of this frame.
#pragma once

#include "kit/base/smart_ptr.h"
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
  int type_ = 1;
  bool toggled_ = false;
  bool clicked_ = false;
  int animationCount_ = 0;
  int imageOffset_ = 0;
};
