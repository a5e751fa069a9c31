// What assistive technology (screen readers, switch access) reads and does
// with the controls of a window that draws them itself, such as the skin's
// buttons and sliders. The program describes each control from its own
// state; the kit's platform part (qt_accessible.h) reports them to the
// desktop's accessibility bus and asks them to act. Everything here is in
// logical window coordinates and UTF-8 texts in the user's language.
// UI thread only.
#pragma once

#include <string>

#include "kit/base/rect.h"

enum class ControlRole { kButton, kToggleButton, kSlider, kLabel, kGraphic };

// What changed, for NotifyAccessible.
enum class AccessibleChange { kFocus, kState, kValue, kControls };

class IAccessibleControl {
 public:
  virtual ~IAccessibleControl() = default;

  virtual ControlRole GetRole() const = 0;
  virtual std::string GetName() const = 0;
  virtual RECT GetRect() const = 0;
  virtual bool IsEnabled() const { return true; }
  // Buttons and sliders take the keyboard focus; labels and graphics not.
  bool IsFocusable() const { return GetRole() != ControlRole::kLabel && GetRole() != ControlRole::kGraphic; }

  // Toggle buttons: whether it is on.
  virtual bool IsChecked() const { return false; }
  // Buttons: what a click on it does.
  virtual void Press() {}

  // Sliders: the value in the unit the user knows (seconds, percent, dB).
  virtual double GetValue() const { return 0; }
  virtual double GetMinimum() const { return 0; }
  virtual double GetMaximum() const { return 0; }
  virtual double GetStep() const { return 1; }  // one arrow key
  virtual void SetValue(double) {}              // clamped to minimum .. maximum
};

// The window's controls in reading order, with the keyboard focus.
class IAccessibleControls {
 public:
  virtual ~IAccessibleControls() = default;

  virtual int GetCount() const = 0;
  // Null outside 0 .. count - 1.
  virtual IAccessibleControl* GetControl(int index) const = 0;
  virtual int GetFocus() const = 0;  // -1: none
  virtual void SetFocus(int index) = 0;
};
