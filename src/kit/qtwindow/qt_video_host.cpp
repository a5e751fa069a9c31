/*
 * Keeps at most one child widget per video window in a map. Creation, changes and owner resizes
 * all end in Place, which creates, moves or hides the widget; a frame travels as a posted event
 * and ends in Refresh. The event's window pointer is only looked up in the map, so a frame still
 * queued when its window is destroyed finds no entry and is dropped.
 */
#include "kit/qtwindow/qt_video_host.h"

#include <QCoreApplication>
#include <QEvent>

#include "kit/qtwindow/qt_video_widget.h"
#include "kit/qtwindow/qt_window.h"

namespace {

// Carries a frame's video window from the streaming thread to the UI.
class FrameEvent : public QEvent {
 public:
  explicit FrameEvent(CVideoWindow* window) : QEvent(Type()), window(window) {}
  static QEvent::Type Type() {
    // Registered once, on first use; the initialisation of a local static is thread-safe, which
    // matters because the streaming thread may get here first.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }
  CVideoWindow* window;
};

}  // namespace

CQtVideoHost::CQtVideoHost() { CVideoWindow::SetListener(this); }

CQtVideoHost::~CQtVideoHost() {
  CVideoWindow::SetListener(nullptr);
  // The owner's widget may have deleted its children already; the QPointer then reads null and the
  // delete does nothing.
  for (auto& [window, widget] : widgets_) delete widget.data();
}

void CQtVideoHost::OnVideoWindowCreated(CVideoWindow* window) { Place(window); }

void CQtVideoHost::OnVideoWindowDestroyed(CVideoWindow* window) {
  const auto found = widgets_.find(window);
  if (found == widgets_.end()) return;
  delete found->second.data();
  widgets_.erase(found);
}

void CQtVideoHost::OnVideoWindowChanged(CVideoWindow* window) { Place(window); }

void CQtVideoHost::OnVideoFrame(CVideoWindow* window) { QCoreApplication::postEvent(this, new FrameEvent(window)); }

QWidget* CQtVideoHost::WidgetOf(CVideoWindow* window) const {
  const auto found = widgets_.find(window);
  return found == widgets_.end() ? nullptr : found->second.data();
}

bool CQtVideoHost::event(QEvent* event) {
  if (event->type() != FrameEvent::Type()) return QObject::event(event);
  const auto found = widgets_.find(static_cast<FrameEvent*>(event)->window);
  if (found != widgets_.end() && found->second) found->second->Refresh();
  return true;
}

// The owner changed size or went to or from full screen: the scale of
// its picture changed, so every child is placed again.
bool CQtVideoHost::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize)
    for (auto& [window, widget] : widgets_) Place(window);
  return QObject::eventFilter(watched, event);
}

void CQtVideoHost::Place(CVideoWindow* window) {
  auto* owner = dynamic_cast<CQtWindow*>(window->GetOwner() ? window->GetOwner() : CVideoWindow::GetDefaultOwner());
  QPointer<CQtVideoWidget>& widget = widgets_[window];
  if (!owner) {
    if (widget) widget->hide();
    return;
  }
  if (!widget || widget->parentWidget() != owner->GetWidget()) {
    delete widget.data();
    widget = new CQtVideoWidget(window, owner->GetWidget());
    owner->GetWidget()->removeEventFilter(this);
    owner->GetWidget()->installEventFilter(this);
  }
  const RECT position = window->GetWindowPosition();
  widget->setGeometry(owner->MapFromClient(position));
  widget->setVisible(window->IsVisible() && !IsRectEmpty(position));
  // A hidden widget skips the refresh; the Place call that shows it again catches up with the
  // newest frame.
  if (widget->isVisible()) widget->Refresh();
}
