/*
 * Turns the polled mouse state into listener calls by comparing it with the state Draw stored the
 * time before. Within one Draw the listener hears OnFrameStart, then the edges, then a click, and
 * last DrawState with the updated state. Press sends the left-button part of that sequence
 * directly.
 */
#include "kit/gui/gui_button.h"

void CGUIButton::SetEvent(smart_ptr<CGUIButtonEventListener> listener) {
  listener_ = std::move(listener);
  if (listener_) listener_->SetButton(this);
}

void CGUIButton::Reset() {
  pushed_ = false;
  prevButtons_ = 0;
  wasIn_ = false;
}

void CGUIButton::FireEdges(int down, int up) {
  if (down & CMouseEx::kRight) listener_->OnRightDown();
  if (down & CMouseEx::kLeft) listener_->OnLeftDown();
  if (up & CMouseEx::kRight) listener_->OnRightUp();
  if (up & CMouseEx::kLeft) listener_->OnLeftUp();
}

void CGUIButton::Press() {
  if (!listener_) return;
  FireEdges(CMouseEx::kLeft, 0);
  FireEdges(0, CMouseEx::kLeft);
  listener_->OnLeftClick();
}

int CGUIButton::Draw(CDIB32* target) {
  if (!listener_) return -1;
  listener_->OnFrameStart();
  if (!mouse_) return -1;
  int mx, my, buttons;
  mouse_->GetInfo(mx, my, buttons);
  const int down = buttons & ~prevButtons_;
  const int up = prevButtons_ & ~buttons;
  const bool in = listener_->HitTest(mx - x_, my - y_);
  const bool free = !mouse_->IsGuardTime();
  if (in && free) FireEdges(down, up);
  if (leftPushes_ && wasIn_ && in && (down & CMouseEx::kLeft)) pushed_ = true;
  if (rightPushes_ && wasIn_ && in && (down & CMouseEx::kRight)) pushed_ = true;
  // Must come before pushed_ is cleared, since the frame of the release is often the one where
  // buttons falls to 0.
  if (in && pushed_ && free) {
    if (up & CMouseEx::kLeft) listener_->OnLeftClick();
    if (up & CMouseEx::kRight) listener_->OnRightClick();
  }
  if (pushed_ && buttons == 0) pushed_ = false;
  wasIn_ = in;
  prevButtons_ = buttons;
  // This clears only the mouse's edges; the held buttons that GetInfo reports stay as they are.
  if (in || pushed_) mouse_->ResetButton();
  return listener_->DrawState(target, x_, y_, pushed_, in);
}
