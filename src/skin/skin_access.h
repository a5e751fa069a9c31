// CSkinAccess: the player's skin controls as assistive technology and the
// keyboard reach them (IAccessibleControls over SkinControls::described):
// the keyboard focus among them, the ring the frame draws around the
// focused one, and the changes that assistive technology is told of
// (which control has the focus, a button enabled or muted, the value of
// the focused slider), found by comparing each frame with the last. The
// controls are listed only while the frame draws them (window mode).
// UI thread only.
#pragma once

#include <vector>

#include "kit/accessible/accessible_controls.h"
#include "skin/skin_controls.h"

class CWindow;

class CSkinAccess : public IAccessibleControls {
 public:
  explicit CSkinAccess(const SkinControls& controls) : controls_(controls) {}

  // The window told of changes (not owned; null: none).
  void SetWindow(CWindow* window) { window_ = window; }
  // After a new assembly: no focus, and the window hears of new controls.
  void ControlsChanged();

  int GetCount() const override { return shown_ ? static_cast<int>(controls_.described.size()) : 0; }
  IAccessibleControl* GetControl(int index) const override;
  int GetFocus() const override { return focus_; }
  void SetFocus(int index) override;

  // The focused control's rectangle; false without one.
  bool GetFocusRect(RECT& rect) const;
  // Tells the window what changed since the last frame; shown: the frame
  // draws the controls.
  void PublishChanges(bool shown);

 private:
  struct Seen {
    bool enabled = false;
    bool checked = false;
    double value = 0;
  };
  void Notify(AccessibleChange change, int index) const;

  const SkinControls& controls_;
  CWindow* window_ = nullptr;
  int focus_ = -1;
  bool shown_ = true;
  std::vector<Seen> seen_;
};
