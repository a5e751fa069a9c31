/*
 * Routes either the completed click or the press to OnClick, depending on the type bits, and
 * neither when the animated bit is set.
 */
#include "kit/gui/gui_normal_button_listener.h"

void CGUINormalButtonListener::OnLeftClick() {
  if (type_ == kButtonInert || (type_ & kButtonActsOnPress) || (type_ & kButtonAnimated)) return;
  OnClick();
  clicked_ = true;
}

void CGUINormalButtonListener::OnLeftDown() {
  if (!(type_ & kButtonActsOnPress) || (type_ & kButtonAnimated)) return;
  OnClick();
  clicked_ = true;
}

void CGUINormalButtonListener::SetPlaneLoader(smart_ptr<CPlaneLoaderBasePre> loader, int baseImage) {
  planeLoader_ = std::move(loader);
  baseImage_ = baseImage;
}

void CGUINormalButtonListener::SetType(int type) {
  type_ = type;
  if (type_ & kButtonAnimated) animationCount_ = 0;
}

CDIB32* CGUINormalButtonListener::GetStatePlane(bool pushed) {
  if (!planeLoader_) return nullptr;
  // The pressed image directly follows the unpressed one: a base of 4 gives plane 4 or 5.
  return planeLoader_->GetPlane(baseImage_ + (pushed ? 1 : 0));
}
