// CAccessibleWindow: the accessible interface of a widget that draws its
// own controls: a window whose children are its host's controls. It keeps
// one child interface per index and kind, made when first asked for and
// replaced when the control at that index becomes another kind.
#pragma once

#include <QAccessibleWidget>
#include <vector>

#include "kit/accessible/accessible_controls.h"

class IAccessibleHost;

class CAccessibleWindow : public QAccessibleWidget {
 public:
  CAccessibleWindow(QWidget* widget, const IAccessibleHost* host);
  ~CAccessibleWindow() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  IAccessibleControls* Controls() const;
  const IAccessibleHost* Host() const { return host_; }
  bool HasKeyboardFocus() const;
  // Gives the widget the keyboard focus, on control index.
  void FocusControl(int index) const;

 private:
  struct Child {
    QAccessibleInterface* interface = nullptr;  // registered with Qt's cache
    ControlRole role = ControlRole::kButton;
  };

  const IAccessibleHost* host_;
  mutable std::vector<Child> children_;
};
