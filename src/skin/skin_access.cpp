/*
 * Tracks the focus and the last state seen of each described control, and tells the window about
 * differences. While the controls are hidden GetCount is 0, so GetControl gives null for every
 * index and no focus can be set.
 */
#include "skin/skin_access.h"

#include "kit/window/window.h"

IAccessibleControl* CSkinAccess::GetControl(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return controls_.described[index].get();
}

void CSkinAccess::Notify(AccessibleChange change, int index) const {
  if (window_ != nullptr) window_->NotifyAccessible(change, index);
}

// Emptying seen_ makes the next PublishChanges record a new baseline instead of comparing new
// controls with old ones.
void CSkinAccess::ControlsChanged() {
  focus_ = -1;
  seen_.clear();
  Notify(AccessibleChange::kControls, -1);
}

// An index out of range clears the focus without a notification.
void CSkinAccess::SetFocus(int index) {
  focus_ = GetControl(index) != nullptr ? index : -1;
  if (focus_ >= 0) Notify(AccessibleChange::kFocus, focus_);
}

bool CSkinAccess::GetFocusRect(RECT& rect) const {
  const IAccessibleControl* focused = GetControl(focus_);
  if (focused == nullptr) return false;
  rect = focused->GetRect();
  return true;
}

void CSkinAccess::PublishChanges(bool shown) {
  if (shown != shown_) {
    shown_ = shown;
    ControlsChanged();
  }
  // A size mismatch means there is no baseline yet: this frame stores the states and reports none
  // of them.
  const bool first = seen_.size() != controls_.described.size();
  seen_.resize(controls_.described.size());
  for (int i = 0; i < GetCount(); ++i) {
    const IAccessibleControl& control = *controls_.described[i];
    const Seen now{control.IsEnabled(), control.IsChecked(), control.GetValue()};
    Seen& before = seen_[i];
    if (!first && (now.enabled != before.enabled || now.checked != before.checked))
      Notify(AccessibleChange::kState, i);
    if (!first && i == focus_ && now.value != before.value) Notify(AccessibleChange::kValue, i);
    before = now;
  }
}
