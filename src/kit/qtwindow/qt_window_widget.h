// CQtWindowWidget: the Qt top-level widget behind CQtWindow. It only turns
// Qt's events into calls on its owner; the owner decides what they mean.
#pragma once

#include <QEvent>
#include <QWidget>

class CQtWindow;

class CQtWindowWidget : public QWidget {
  Q_OBJECT

 public:
  // tool: a window that belongs to another (CQtWindow's owner).
  CQtWindowWidget(CQtWindow& owner, bool tool);

  // The event type that CQtWindow posts to wake the UI thread.
  static QEvent::Type WakeEventType();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  // Tab and Shift+Tab reach keyPressEvent: the skin's controls take them.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  void MouseButton(QMouseEvent* event, bool down);
  void WatchWindowHandle();

  CQtWindow& owner_;
  bool watchingHandle_ = false;
  int wheelDistance_ = 0;  // turned but not yet a whole notch
};
