/*
 * Connects self-drawn widgets to Qt's accessibility system. Expose records a widget with its host,
 * Factory builds a CAccessibleWindow when Qt asks about such a widget, and Notify turns a change
 * into the matching Qt event. All three share one map, so a widget must be exposed before the
 * others have any effect on it.
 */
#include "kit/accessible/qt_accessible.h"

#include <QAccessible>
#include <QWidget>
#include <map>

#include "kit/accessible/accessible_window.h"

namespace {

std::map<QObject*, const IAccessibleHost*>& Exposed() {
  static std::map<QObject*, const IAccessibleHost*> widgets;
  return widgets;
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  const auto found = Exposed().find(object);
  // Null tells Qt that this factory does not handle the object. The cast below holds because only
  // widgets are entered in the map.
  if (found == Exposed().end()) return nullptr;
  return new CAccessibleWindow(static_cast<QWidget*>(object), found->second);
}

}  // namespace

namespace qt_accessible {

void Expose(QWidget* widget, const IAccessibleHost* host) {
  // The static initializer runs once, so the factory is installed a single time however many
  // widgets are exposed.
  static const bool installed = (QAccessible::installFactory(Factory), true);
  (void)installed;
  Exposed()[widget] = host;
}

// The map holds plain pointers, so the entry must go before the widget or host does.
void Withdraw(QWidget* widget) { Exposed().erase(widget); }

void Notify(QWidget* widget, AccessibleChange change, int index) {
  // Without active assistive technology no interfaces are built.
  if (!QAccessible::isActive() || Exposed().count(widget) == 0) return;
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(widget);
  // A changed list concerns the window itself; the other changes concern one control, and an index
  // without a control sends nothing.
  QAccessibleInterface* target = change == AccessibleChange::kControls ? window : window->child(index);
  if (target == nullptr) return;
  switch (change) {
    case AccessibleChange::kState: {
      QAccessible::State changed;
      // These flags name the states that may have changed, not their new values.
      changed.disabled = changed.checked = changed.focused = true;
      QAccessibleStateChangeEvent event(target, changed);
      QAccessible::updateAccessibility(&event);
      return;
    }
    case AccessibleChange::kValue: {
      if (target->valueInterface() == nullptr) return;
      QAccessibleValueChangeEvent event(target, target->valueInterface()->currentValue());
      QAccessible::updateAccessibility(&event);
      return;
    }
    default: {
      QAccessibleEvent event(target, change == AccessibleChange::kFocus ? QAccessible::Focus : QAccessible::ObjectReorder);
      QAccessible::updateAccessibility(&event);
      return;
    }
  }
}

}  // namespace qt_accessible
