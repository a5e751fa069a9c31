/*
 * Runs one frame of the slider: it reads the mouse, hit-tests through the listener, starts,
 * continues or ends a drag, and draws. Button edges come from comparing with prevButtons_, so that
 * is stored only after both edges have been used.
 */
#include "skin/gui_slider.h"

int CGUISlider::Draw(CDIB32* target) {
  if (!listener_) return -1;
  listener_->OnFrameStart();
  if (!mouse_) return -1;
  int mx, my, buttons;
  mouse_->GetInfo(mx, my, buttons);
  const bool leftDown = (buttons & ~prevButtons_) & CMouseEx::kLeft;
  const bool leftUp = (prevButtons_ & ~buttons) & CMouseEx::kLeft;
  int dx = 0, dy = 0;
  listener_->GetThumbOffset(value, max, dx, dy, trackLength);
  bool thumbHit = listener_->HitTestThumb(mx - x_ - thumbOffsetX - dx, my - y_ - thumbOffsetY - dy);
  const bool anyHit = listener_->HitTestTrack(mx - x_, my - y_) || thumbHit;
  const bool free = !mouse_->IsGuardTime();
  if (dragging) {
    value = static_cast<unsigned int>(listener_->PositionToValue(mx - x_, my - y_, max, trackLength));
    listener_->OnValueChanging(value);
    thumbHit = true;
    if (free && leftUp) {
      dragging = false;
      listener_->OnValueChanged(value);
    }
  } else if (!listener_->IsLocked() && free && anyHit && leftDown) {
    dragging = true;
  }
  in = thumbHit;
  prevButtons_ = buttons;
  if (anyHit || in) mouse_->ResetButton();
  // The drag above may have changed value, so the offset used for hit-testing is stale; drawing
  // with it would leave the thumb a frame behind.
  listener_->GetThumbOffset(value, max, dx, dy, trackLength);
  return listener_->DrawSlider(target, x_, y_, x_ + thumbOffsetX + dx, y_ + thumbOffsetY + dy, false, in);
}
