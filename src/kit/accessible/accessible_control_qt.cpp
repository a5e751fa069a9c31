/*
 * Answers Qt's accessibility queries for one self-drawn control. Nothing about the control is
 * stored: Control() looks it up by index through the window in each call, and callers test the
 * result for null before using it. Buttons and sliders add to the shared answers the action and
 * value interfaces that Qt obtains through interface_cast. Requests travel the other way, to
 * Press() or SetValue() on the control, or through TakeFocus() to the window.
 */
#include "kit/accessible/accessible_control_qt.h"

#include <algorithm>

#include "kit/accessible/accessible_window.h"
#include "kit/accessible/qt_accessible.h"

bool CAccessibleControlBase::isValid() const { return Control() != nullptr; }

QWindow* CAccessibleControlBase::window() const { return window_->window(); }

QAccessibleInterface* CAccessibleControlBase::parent() const { return window_; }

// Null in two cases: the window has no controls at the moment, or the index lies outside the
// current list.
IAccessibleControl* CAccessibleControlBase::Control() const {
  IAccessibleControls* controls = window_->Controls();
  return controls != nullptr ? controls->GetControl(index_) : nullptr;
}

// Only the name is answered; other kinds of text, such as a description, come back empty.
QString CAccessibleControlBase::text(QAccessible::Text kind) const {
  const IAccessibleControl* control = Control();
  if (control == nullptr || kind != QAccessible::Name) return {};
  return QString::fromStdString(control->GetName());
}

QRect CAccessibleControlBase::rect() const {
  const IAccessibleControl* control = Control();
  return control != nullptr ? window_->Host()->MapToScreen(control->GetRect()) : QRect();
}

QAccessible::State CAccessibleControlBase::state() const {
  QAccessible::State state;
  const IAccessibleControl* control = Control();
  if (control == nullptr) {
    state.invalid = true;
    return state;
  }
  state.disabled = !control->IsEnabled();
  state.focusable = control->IsFocusable();
  const IAccessibleControls* controls = window_->Controls();
  // controls needs no null test, since Control() has just found a control through it. Both
  // conditions count: the list can still name a focused index while the keyboard is in another
  // window.
  state.focused = window_->HasKeyboardFocus() && controls->GetFocus() == index_;
  return state;
}

// Being disabled does not prevent this, in line with actionNames(), which offers the focus action
// for disabled controls too.
void CAccessibleControlBase::TakeFocus() const {
  IAccessibleControl* control = Control();
  if (control == nullptr || !control->IsFocusable()) return;
  window_->FocusControl(index_);
}

QAccessible::State CAccessibleButton::state() const {
  QAccessible::State state = CAccessibleControlBase::state();
  const IAccessibleControl* control = Control();
  if (control != nullptr && control->GetRole() == ControlRole::kToggleButton) {
    state.checkable = true;
    state.checked = state.pressed = control->IsChecked();
  }
  return state;
}

// The cast matters because the class has several bases: the caller turns the void* back into the
// action interface, so it must hold that base's address, not the start of the object.
void* CAccessibleButton::interface_cast(QAccessible::InterfaceType type) {
  return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList CAccessibleButton::actionNames() const {
  const IAccessibleControl* control = Control();
  if (control == nullptr || !control->IsEnabled()) return {setFocusAction()};
  if (control->GetRole() == ControlRole::kToggleButton) return {toggleAction(), pressAction(), setFocusAction()};
  return {pressAction(), setFocusAction()};
}

void CAccessibleButton::doAction(const QString& name) {
  IAccessibleControl* control = Control();
  if (control == nullptr) return;
  if (name == setFocusAction()) {
    TakeFocus();
  } else if ((name == pressAction() || name == toggleAction()) && control->IsEnabled()) {
    // Press and toggle are the same call, as the control itself decides what a click does.
    control->Press();
  }
}

void* CAccessibleSlider::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QVariant CAccessibleSlider::currentValue() const {
  const IAccessibleControl* control = Control();
  return control != nullptr ? control->GetValue() : 0.0;
}

void CAccessibleSlider::setCurrentValue(const QVariant& value) {
  IAccessibleControl* control = Control();
  bool number = false;
  const double wanted = value.toDouble(&number);
  if (control != nullptr && number && control->IsEnabled()) control->SetValue(wanted);
}

QVariant CAccessibleSlider::minimumValue() const {
  const IAccessibleControl* control = Control();
  return control != nullptr ? control->GetMinimum() : 0.0;
}

QVariant CAccessibleSlider::maximumValue() const {
  const IAccessibleControl* control = Control();
  return control != nullptr ? control->GetMaximum() : 0.0;
}

QVariant CAccessibleSlider::minimumStepSize() const {
  const IAccessibleControl* control = Control();
  return control != nullptr ? control->GetStep() : 1.0;
}

QStringList CAccessibleSlider::actionNames() const {
  const IAccessibleControl* control = Control();
  if (control == nullptr || !control->IsEnabled()) return {setFocusAction()};
  return {increaseAction(), decreaseAction(), setFocusAction()};
}

void CAccessibleSlider::doAction(const QString& name) {
  IAccessibleControl* control = Control();
  if (control == nullptr) return;
  if (name == setFocusAction()) {
    TakeFocus();
    return;
  }
  // Tested only after the focus action, so a disabled slider can be focused but not moved.
  if (!control->IsEnabled()) return;
  if (name == increaseAction()) control->SetValue(control->GetValue() + control->GetStep());
  // The lower end is applied here: with minimum 0, value 3 and step 5, max(0, -2) sets 0. An
  // increase relies on SetValue to stop at the maximum.
  if (name == decreaseAction())
    control->SetValue(std::max(control->GetMinimum(), control->GetValue() - control->GetStep()));
}
