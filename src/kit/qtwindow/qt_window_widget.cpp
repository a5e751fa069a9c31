#include "kit/qtwindow/qt_window_widget.h"

#include <QCloseEvent>
#include <QEnterEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QWindow>

#include "kit/qtwindow/qt_platform.h"
#include "kit/qtwindow/qt_window.h"
#include "kit/window/keys.h"

CQtWindowWidget::CQtWindowWidget(CQtWindow& owner, bool tool)
    : QWidget(nullptr, (tool ? Qt::Tool : Qt::Window) | Qt::FramelessWindowHint), owner_(owner) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // Wayland has no window shapes: the cut-out pixels, which the mask keeps
  // unpainted, stay transparent, and the mask becomes the input region.
  if (qt_platform::IsWayland()) setAttribute(Qt::WA_TranslucentBackground);
  setMouseTracking(true);
  setAcceptDrops(true);
  setFocusPolicy(Qt::StrongFocus);
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) { owner_.OnActivation(state == Qt::ApplicationActive); });
}

QEvent::Type CQtWindowWidget::WakeEventType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

bool CQtWindowWidget::event(QEvent* event) {
  if (event->type() == WakeEventType()) {
    owner_.OnWake();
    return true;
  }
  if (event->type() == QEvent::Show) WatchWindowHandle();
  return QWidget::event(event);
}

// Expose events reach the native window, not the widget: they are the
// system's requests to repaint (being mapped, uncovered, restored), unlike
// the widget's own update requests after a present.
void CQtWindowWidget::WatchWindowHandle() {
  if (watchingHandle_ || !windowHandle()) return;
  windowHandle()->installEventFilter(this);
  watchingHandle_ = true;
}

bool CQtWindowWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && windowHandle() && windowHandle()->isExposed()) owner_.OnExposed();
  return QWidget::eventFilter(watched, event);
}

void CQtWindowWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  owner_.OnPaint(painter);
}

void CQtWindowWidget::MouseButton(QMouseEvent* event, bool down) {
  int button = 0;
  UINT message = 0;
  if (event->button() == Qt::LeftButton) {
    button = 2;
    message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
  } else if (event->button() == Qt::RightButton) {
    button = 1;
    message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
  } else {
    return;
  }
  owner_.OnMouse(message, event->position(), event->globalPosition(), down ? button : -button);
}

void CQtWindowWidget::mousePressEvent(QMouseEvent* event) { MouseButton(event, true); }
void CQtWindowWidget::mouseReleaseEvent(QMouseEvent* event) { MouseButton(event, false); }

void CQtWindowWidget::mouseMoveEvent(QMouseEvent* event) {
  owner_.OnMouse(WM_MOUSEMOVE, event->position(), event->globalPosition(), 0);
}

// The pointer may enter and click without moving (a window system tells
// where it entered only here): the controls must know it is over them.
void CQtWindowWidget::enterEvent(QEnterEvent* event) {
  owner_.OnMouse(WM_MOUSEMOVE, event->position(), event->globalPosition(), 0);
}

void CQtWindowWidget::leaveEvent(QEvent*) { owner_.OnLeave(); }

// A close request is always granted by the application, which then ends;
// the widget itself stays until the application destroys it.
void CQtWindowWidget::closeEvent(QCloseEvent* event) {
  event->ignore();
  owner_.OnClose();
}

void CQtWindowWidget::moveEvent(QMoveEvent*) { owner_.OnMoved(); }

void CQtWindowWidget::keyPressEvent(QKeyEvent* event) { owner_.OnKey(*event); }

// Whole notches, as a notch-less wheel adds them up.
void CQtWindowWidget::wheelEvent(QWheelEvent* event) {
  wheelDistance_ += event->angleDelta().y();
  const int notches = wheelDistance_ / kWheelNotch;
  if (notches == 0) return;
  wheelDistance_ -= notches * kWheelNotch;
  owner_.OnWheel(notches * kWheelNotch, event->position());
}

void CQtWindowWidget::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// Files arrive as their paths, anything else (a stream's address dragged
// from a browser) as its URL, for the player to take or refuse.
void CQtWindowWidget::dropEvent(QDropEvent* event) {
  std::vector<std::string> names;
  for (const QUrl& url : event->mimeData()->urls())
    names.push_back(url.isLocalFile() ? QFile::encodeName(url.toLocalFile()).toStdString()
                                      : url.toString(QUrl::FullyEncoded).toStdString());
  if (names.empty()) return;
  event->acceptProposedAction();
  owner_.OnDrop(names);
}

