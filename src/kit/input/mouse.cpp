#include "kit/input/mouse.h"

void CMouseEx::OnMove(int x, int y) {
  liveX_ = x;
  liveY_ = y;
}

void CMouseEx::OnButton(int button, bool down) {
  if (down) {
    liveButtons_ |= button;
    pressedSincePoll_ |= button;
  } else {
    liveButtons_ &= ~button;
  }
}

void CMouseEx::OnLeave() {
  liveX_ = -1;
  liveY_ = -1;
}

void CMouseEx::Poll() {
  const int previous = buttons_;
  x_ = liveX_;
  y_ = liveY_;
  // A button pressed and released between two polls still shows as held
  // for this poll, so the controls see its press now and its release at
  // the next poll. One held at the previous poll and pressed again since
  // (so released in between) shows as released now, and its new press is
  // left for the next poll.
  const int pressedAgain = pressedSincePoll_ & previous;
  const int quickClicks = pressedSincePoll_ & ~liveButtons_ & ~previous;
  buttons_ = (liveButtons_ & ~pressedAgain) | quickClicks;
  pushEdges_ = buttons_ & ~previous;
  releaseEdges_ = previous & ~buttons_;
  pressedSincePoll_ = pressedAgain;
  guardedPoll_ = guard_ != 0;
  if (guard_ > 0) --guard_;
}

void CMouseEx::GetInfo(int& x, int& y, int& buttons) const {
  x = x_;
  y = y_;
  buttons = buttons_;
}

void CMouseEx::ResetButton() {
  pushEdges_ = 0;
  releaseEdges_ = 0;
}

bool CMouseEx::IsPushLButton() const { return !IsGuardTime() && (pushEdges_ & kLeft); }
bool CMouseEx::IsPushRButton() const { return !IsGuardTime() && (pushEdges_ & kRight); }
bool CMouseEx::IsReleaseLButton() const { return !IsGuardTime() && (releaseEdges_ & kLeft); }
bool CMouseEx::IsReleaseRButton() const { return !IsGuardTime() && (releaseEdges_ & kRight); }
