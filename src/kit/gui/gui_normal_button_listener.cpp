#include "kit/gui/gui_normal_button_listener.h"

void CGUINormalButtonListener::OnLeftClick() {
  if (type_ == 0 || (type_ & 8) || (type_ & 16)) return;
  OnClick();
  clicked_ = true;
}

void CGUINormalButtonListener::OnLeftDown() {
  if (!(type_ & 8) || (type_ & 16)) return;
  OnClick();
  clicked_ = true;
}

void CGUINormalButtonListener::SetPlaneLoader(smart_ptr<CPlaneLoaderBasePre> loader, int baseImage) {
  planeLoader_ = std::move(loader);
  baseImage_ = baseImage;
}

void CGUINormalButtonListener::SetType(int type) {
  type_ = type;
  if (type_ & 16) animationCount_ = 0;
}

CDIB32* CGUINormalButtonListener::GetStatePlane(bool pushed) {
  if (!planeLoader_) return nullptr;
  return planeLoader_->GetPlane(baseImage_ + (pushed ? 1 : 0));
}
