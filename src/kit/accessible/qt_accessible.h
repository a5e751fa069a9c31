// The platform part of kit/accessible: Qt Accessibility, which the desktop
// reaches over AT-SPI on Linux. A widget that draws its own controls is
// exposed with a host; from then on assistive technology sees the widget
// as a window whose children are the host's controls, re-read at every
// question, so they never go stale when the controls change.
// UI thread only.
#pragma once

#include <QRect>

#include "kit/accessible/accessible_controls.h"

class QWidget;

class IAccessibleHost {
 public:
  virtual ~IAccessibleHost() = default;
  // Null: the window shows no controls (yet).
  virtual IAccessibleControls* GetAccessibleControls() const = 0;
  // A rectangle of the window's logical picture on the screen.
  virtual QRect MapToScreen(const RECT& logicalRect) const = 0;
};

namespace qt_accessible {

// From now on, until Withdraw, the widget's accessible interface lists
// the host's controls (not owned; both outlive the exposure).
void Expose(QWidget* widget, const IAccessibleHost* host);
void Withdraw(QWidget* widget);
// Tells assistive technology what changed (nothing while none listens).
void Notify(QWidget* widget, AccessibleChange change, int index);

}  // namespace qt_accessible
