// The accessible interfaces of one control, one small class per kind of
// control: buttons (with the press and toggle actions), sliders (with a
// settable value), labels and graphics. Each reports what its control
// says of itself (IAccessibleControl) at the moment it is asked.
#pragma once

#include <QAccessibleInterface>

#include "kit/accessible/accessible_controls.h"

class CAccessibleWindow;

// What every kind shares: the parent window, the index among its
// controls, the name, the rectangle and the state.
class CAccessibleControlBase : public QAccessibleInterface {
 public:
  CAccessibleControlBase(CAccessibleWindow* window, int index) : window_(window), index_(index) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::State state() const override;

  // The control now at this index; null once the window lists fewer.
  IAccessibleControl* Control() const;
  void TakeFocus() const;

 private:
  CAccessibleWindow* window_;
  int index_;
};

class CAccessibleButton : public CAccessibleControlBase, public QAccessibleActionInterface {
 public:
  using CAccessibleControlBase::CAccessibleControlBase;
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;
  QStringList actionNames() const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

class CAccessibleSlider : public CAccessibleControlBase,
                          public QAccessibleValueInterface,
                          public QAccessibleActionInterface {
 public:
  using CAccessibleControlBase::CAccessibleControlBase;
  QAccessible::Role role() const override { return QAccessible::Slider; }
  void* interface_cast(QAccessible::InterfaceType type) override;
  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;
  QStringList actionNames() const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

class CAccessibleLabel : public CAccessibleControlBase {
 public:
  using CAccessibleControlBase::CAccessibleControlBase;
  QAccessible::Role role() const override { return QAccessible::StaticText; }
};

class CAccessibleGraphic : public CAccessibleControlBase {
 public:
  using CAccessibleControlBase::CAccessibleControlBase;
  QAccessible::Role role() const override { return QAccessible::Graphic; }
};
