/*
 * Presents a self-drawn widget to Qt as a window with one accessible child per control. The host's
 * control list is asked anew on each query, while children_ caches the interfaces by index so that
 * Qt sees the same object each time. The cached interfaces belong to Qt's registry as well, so
 * they are created and released through it. Lookups by point and by focus both end in child(), the
 * one place that fills the cache.
 */
#include "kit/accessible/accessible_window.h"

#include <QWidget>

#include "kit/accessible/accessible_control_qt.h"
#include "kit/accessible/qt_accessible.h"

namespace {

QAccessibleInterface* MakeChild(CAccessibleWindow* window, int index, ControlRole role) {
  switch (role) {
    case ControlRole::kButton:
    case ControlRole::kToggleButton: return new CAccessibleButton(window, index);
    case ControlRole::kSlider: return new CAccessibleSlider(window, index);
    case ControlRole::kLabel: return new CAccessibleLabel(window, index);
    case ControlRole::kGraphic: return new CAccessibleGraphic(window, index);
  }
  // Reached only by a value outside the enum.
  return nullptr;
}

void Release(QAccessibleInterface* child) {
  // Deleting through Qt also removes the registry entry; a plain delete would leave it pointing at
  // freed memory.
  if (child != nullptr) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(child));
}

}  // namespace

CAccessibleWindow::CAccessibleWindow(QWidget* widget, const IAccessibleHost* host)
    : QAccessibleWidget(widget, QAccessible::Window), host_(host) {}

CAccessibleWindow::~CAccessibleWindow() {
  for (const Child& child : children_) Release(child.interface);
}

IAccessibleControls* CAccessibleWindow::Controls() const { return host_->GetAccessibleControls(); }

bool CAccessibleWindow::HasKeyboardFocus() const { return widget()->hasFocus(); }

// Needs a host with a control list, as Controls() is not checked here; TakeFocus has found its
// control before it calls this.
void CAccessibleWindow::FocusControl(int index) const {
  widget()->setFocus(Qt::OtherFocusReason);
  Controls()->SetFocus(index);
}

int CAccessibleWindow::childCount() const {
  const IAccessibleControls* controls = Controls();
  return controls != nullptr ? controls->GetCount() : 0;
}

QAccessibleInterface* CAccessibleWindow::child(int index) const {
  const IAccessibleControls* controls = Controls();
  const IAccessibleControl* control = controls != nullptr ? controls->GetControl(index) : nullptr;
  if (control == nullptr) return nullptr;
  // GetControl gives null for a negative index, so the cast is sound by now. Asking for index 4
  // first grows the cache to 5 slots, and the other four stay empty until needed.
  if (children_.size() <= static_cast<std::size_t>(index)) children_.resize(index + 1);
  Child& slot = children_[index];
  // An interface class is tied to one role, so a change of role calls for a new object; otherwise
  // a former button would go on answering as one.
  if (slot.interface == nullptr || slot.role != control->GetRole()) {
    Release(slot.interface);
    slot.interface = MakeChild(const_cast<CAccessibleWindow*>(this), index, control->GetRole());
    slot.role = control->GetRole();
    QAccessible::registerAccessibleInterface(slot.interface);
  }
  return slot.interface;
}

// The cache never shrinks, so a slot past the present count may still hold an old interface; it is
// not reported as a child.
int CAccessibleWindow::indexOfChild(const QAccessibleInterface* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].interface == child && static_cast<int>(i) < childCount()) return static_cast<int>(i);
  return -1;
}

QAccessibleInterface* CAccessibleWindow::childAt(int x, int y) const {
  for (int i = 0; i < childCount(); ++i) {
    QAccessibleInterface* control = child(i);
    // Takes screen coordinates, as rect() does. Where controls overlap, the one with the lowest
    // index wins.
    if (control != nullptr && control->rect().contains(x, y)) return control;
  }
  return nullptr;
}

QAccessibleInterface* CAccessibleWindow::focusChild() const {
  const IAccessibleControls* controls = Controls();
  if (controls == nullptr || !HasKeyboardFocus()) return nullptr;
  // A focus of -1 makes child() return null.
  return child(controls->GetFocus());
}
