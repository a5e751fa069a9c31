/*
 * Carries the kit's window calls to one Qt top-level widget and the widget's events back to the
 * kit as messages. GetViewRect is the base of all scaling: MapToClient takes event positions into
 * the logical picture, and MapFromClient takes logical rectangles out to the widget. SetPicture
 * only stores the picture; Repaint and RepaintAll bring it to the screen through OnPaint. Posted
 * messages wait for the event that WakeUp posts, and OnWake delivers them on the UI thread.
 */
#include "kit/qtwindow/qt_window.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <cmath>

#include <time.h>

#include "kit/base/error_log.h"
#include "kit/input/mouse.h"
#include "kit/qtwindow/qt_platform.h"
#include "kit/qtwindow/qt_region.h"
#include "kit/qtwindow/qt_translucent_paint.h"
#include "kit/qtwindow/qt_virtual_keys.h"
#include "kit/qtwindow/qt_window_widget.h"
#include "kit/surface/dib32.h"

namespace {

// For start-up measurements: the system-wide monotonic clock, which the
// process that started this one can compare with its own.
void LogFirstPaint() {
  // One flag for the whole process, so a second window logs nothing more.
  static bool logged = false;
  if (logged) return;
  logged = true;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  CErrorLog::Out("display: first frame painted at monotonic %lld.%06ld s", static_cast<long long>(now.tv_sec),
                 now.tv_nsec / 1000);
}

}  // namespace

CQtWindow::CQtWindow(const CQtWindow* owner)
    : owner_(owner), widget_(std::make_unique<CQtWindowWidget>(*this, owner != nullptr)) {
  // Paired with Withdraw in the destructor, whose body runs while widget_ still exists.
  qt_accessible::Expose(widget_.get(), this);
}

// winId() makes Qt create the native window, without which windowHandle() is null. The owner's
// window is not forced into being: if it has none yet, nothing is set, and the next ShowWindow
// that shows this window tries again.
void CQtWindow::BelongToOwner() {
  if (!owner_) return;
  widget_->winId();
  QWindow* handle = widget_->windowHandle();
  QWindow* owner = owner_->GetWidget()->windowHandle();
  if (handle && owner && handle->transientParent() != owner) handle->setTransientParent(owner);
}

CQtWindow::~CQtWindow() { qt_accessible::Withdraw(widget_.get()); }

QWidget* CQtWindow::GetWidget() const { return widget_.get(); }

void CQtWindow::ShowWindow(int command) {
  switch (command) {
    case SW_HIDE:
      widget_->hide();
      return;
    case SW_MINIMIZE:
      widget_->showMinimized();
      return;
    case SW_SHOWNA:
      BelongToOwner();
      // Set for this one show only, so that a later show may activate the window again.
      widget_->setAttribute(Qt::WA_ShowWithoutActivating, true);
      widget_->show();
      widget_->setAttribute(Qt::WA_ShowWithoutActivating, false);
      return;
    default:  // SW_SHOWNORMAL, SW_RESTORE: back from minimized, to the front
      BelongToOwner();
      // fullScreen_ outlasts minimizing, so a window minimized in full screen comes back in full
      // screen.
      if (fullScreen_) widget_->showFullScreen();
      else widget_->showNormal();
      widget_->raise();
      widget_->activateWindow();
      return;
  }
}

bool CQtWindow::IsMinimized() const { return widget_->isMinimized(); }
bool CQtWindow::IsVisible() const { return widget_->isVisible(); }
bool CQtWindow::IsForeground() const { return widget_->isActiveWindow(); }

RECT CQtWindow::GetScreenRect() const {
  const QRect frame = widget_->frameGeometry();
  // RECT's right and bottom lie one past the last pixel, while QRect::right() is the last pixel
  // itself: left 100 and width 640 give 740, not 739. Hence the sums.
  return {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

POINT CQtWindow::GetCursorScreenPos() const {
  const QPoint pos = QCursor::pos();
  return {pos.x(), pos.y()};
}

POINT CQtWindow::GetScreenSize() const {
  const QScreen* screen = widget_->screen() ? widget_->screen() : QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QSize size = screen->geometry().size();
  return {size.width(), size.height()};
}

int CQtWindow::GetScreenDepth() const {
  const QScreen* screen = widget_->screen() ? widget_->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->depth() : 32;
}

std::vector<RECT> CQtWindow::GetScreenAreas() const {
  std::vector<RECT> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->availableGeometry();
    RECT rect{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
    // The primary screen's area goes to the front, whatever order Qt lists the screens in.
    if (screen == QGuiApplication::primaryScreen()) areas.insert(areas.begin(), rect);
    else areas.push_back(rect);
  }
  return areas;
}

void CQtWindow::ApplyCaption(const std::string& caption) { widget_->setWindowTitle(QString::fromStdString(caption)); }

void CQtWindow::SetClientSize(int width, int height) {
  if (fullScreen_) {
    fullScreen_ = false;
    widget_->showNormal();
  }
  logicalSize_ = QSize(width, height);
  // A fixed size sets both the minimum and the maximum; ShowFullScreen has to lift them again. The
  // widget gets at least 1 x 1, while logicalSize_ keeps the size as given.
  widget_->setFixedSize(std::max(width, 1), std::max(height, 1));
}

void CQtWindow::MoveTo(int x, int y) { widget_->move(x, y); }

bool CQtWindow::StartSystemMove() {
  QWindow* handle = widget_->windowHandle();
  if (!handle || !handle->startSystemMove()) return false;
  // Once the window system runs the move, the button's release may not reach the widget. It is
  // reported here, or the polled mouse would keep the left button down.
  if (mouse_) mouse_->OnButton(CMouseEx::kLeft, false);
  return true;
}

bool CQtWindow::CanPlaceWindows() const { return !qt_platform::IsWayland(); }

void CQtWindow::CenterOnScreen() {
  const POINT screen = GetScreenSize();
  const QSize size = widget_->frameGeometry().size();
  MoveTo((screen.x - size.width()) / 2, (screen.y - size.height()) / 2);
}

void CQtWindow::SetShape(const std::vector<RECT>& rects) {
  shape_ = ToQRegion(rects);
  if (translucent_paint::IsTranslucent(*widget_)) {
    // No widget mask here: it would keep Qt from repainting the cut-out
    // pixels, which would then show what the buffer last held there. The
    // native window's mask is its input region; OnPaint leaves the rest
    // unpainted.
    widget_->winId();
    // winId() above ensures that windowHandle() is not null. The full update follows because
    // OnPaint clips to the new shape.
    widget_->windowHandle()->setMask(shape_);
    widget_->update();
    return;
  }
  // An empty region stands for no shape, so the mask is removed and the whole widget shows.
  if (shape_.isEmpty()) widget_->clearMask();
  else widget_->setMask(shape_);
}

// Toggling the flag on the native window does not re-create it (no
// flicker, unlike QWidget::setWindowFlag).
void CQtWindow::SetTopmost(bool topmost) {
  topmost_ = topmost;
  widget_->winId();
  if (QWindow* handle = widget_->windowHandle()) handle->setFlag(Qt::WindowStaysOnTopHint, topmost);
}

void CQtWindow::ShowFullScreen(int width, int height) {
  logicalSize_ = QSize(width, height);
  fullScreen_ = true;
  // The shape is in coordinates of the unscaled window and would cut the enlarged picture. The
  // size limits left by SetClientSize go next, before the widget can grow.
  SetShape({});
  widget_->setMinimumSize(0, 0);
  widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const POINT screen = GetScreenSize();
  widget_->setGeometry(0, 0, screen.x, screen.y);
  widget_->showFullScreen();
  RepaintAll();
}

QRect CQtWindow::GetViewRect() const {
  if (!fullScreen_ || logicalSize_.isEmpty()) return QRect(QPoint(0, 0), logicalSize_);
  const QSize area = widget_->size();
  // A logical 800 x 600 on a 1920 x 1080 widget is drawn at 1440 x 1080, with bars of 240 on the
  // left and right.
  const QSize drawn = logicalSize_.scaled(area, Qt::KeepAspectRatio);
  return QRect(QPoint((area.width() - drawn.width()) / 2, (area.height() - drawn.height()) / 2), drawn);
}

POINT CQtWindow::MapToClient(QPointF widgetPos) const {
  const QRect view = GetViewRect();
  if (view.isEmpty()) return {static_cast<int>(std::floor(widgetPos.x())), static_cast<int>(std::floor(widgetPos.y()))};
  const double x = (widgetPos.x() - view.left()) * logicalSize_.width() / view.width();
  // With that view, widget x 960 gives (960 - 240) * 800 / 1440 = 400. Rounding down rather than
  // towards zero keeps a point just left of the picture at -1 instead of 0.
  const double y = (widgetPos.y() - view.top()) * logicalSize_.height() / view.height();
  return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

QRect CQtWindow::MapFromClient(const RECT& logicalRect) const {
  const QRect view = GetViewRect();
  // Without scaling only the offset counts; an empty logical size must also leave here, as it is a
  // divisor below.
  if (logicalSize_.isEmpty() || view.size() == logicalSize_)
    return QRect(view.left() + logicalRect.left, view.top() + logicalRect.top, logicalRect.Width(), logicalRect.Height());
  const double sx = double(view.width()) / logicalSize_.width();
  const double sy = double(view.height()) / logicalSize_.height();
  // Edges are rounded, not widths, so rectangles that touch still touch when scaled: at 1.8 an
  // edge at 8 falls on 14 for both neighbours.
  const int left = view.left() + static_cast<int>(std::lround(logicalRect.left * sx));
  const int top = view.top() + static_cast<int>(std::lround(logicalRect.top * sy));
  const int right = view.left() + static_cast<int>(std::lround(logicalRect.right * sx));
  const int bottom = view.top() + static_cast<int>(std::lround(logicalRect.bottom * sy));
  return QRect(left, top, right - left, bottom - top);
}

void CQtWindow::SetPicture(const CDIB32* picture) {
  if (!picture || picture->IsEmpty()) {
    picture_ = QImage();
    return;
  }
  // The image uses the picture's pixels in place: they must stay valid until another picture, or
  // null, is set.
  picture_ = QImage(reinterpret_cast<const uchar*>(picture->GetPtr()), picture->GetWidth(), picture->GetHeight(),
                    picture->GetPitch(), QImage::Format_RGB32);
}

// Painted at once rather than scheduled: a scheduled repaint is an event,
// and an event would wake the frame loop for another turn, so a picture
// that changes on every frame would keep it turning.
void CQtWindow::Repaint(const std::vector<RECT>& logicalRects) {
  repainted_ = true;
  QRegion region;
  // One pixel more on each side covers what rounding to whole widget pixels may cut off.
  for (const RECT& rect : logicalRects) region += MapFromClient(rect).adjusted(-1, -1, 1, 1);
  widget_->repaint(region);
}

void CQtWindow::RepaintAll() { widget_->update(); }

void CQtWindow::OnPaint(QPainter& painter) {
  const bool translucent = translucent_paint::IsTranslucent(*widget_);
  // The clip comes before any drawing, so the bars, the picture and FillBehind all stay inside the
  // shape.
  if (translucent && !shape_.isEmpty()) painter.setClipRegion(shape_);
  const QRect view = GetViewRect();
  const QRect area = widget_->rect();
  if (view != area) painter.fillRect(area, Qt::black);  // full screen: bars around the picture
  if (picture_.isNull()) {
    painter.fillRect(view, Qt::black);
    return;
  }
  painter.drawImage(view, picture_);
  if (translucent) translucent_paint::FillBehind(painter, view);
  if (repainted_) LogFirstPaint();
}

void CQtWindow::OnMouse(UINT message, QPointF widgetPos, QPointF screenPos, int button) {
  const POINT client = MapToClient(widgetPos);
  // Stored before the message is sent, so its handlers get this event's position from
  // GetLastEventScreenPos.
  lastScreenPos_ = {static_cast<int>(std::lround(screenPos.x())), static_cast<int>(std::lround(screenPos.y()))};
  if (mouse_) {
    mouse_->OnMove(client.x, client.y);
    // A positive button is a press, a negative one its release, 0 a plain move. OnMove runs first,
    // so the polled mouse has the click's position before the click.
    if (button != 0) mouse_->OnButton(button > 0 ? button : -button, button > 0);
  }
  SendMessage(message, 0, MAKELPARAM(client.x, client.y));
}

void CQtWindow::OnLeave() {
  if (mouse_) mouse_->OnLeave();
}

// Posted, not sent: the handlers run later from the queue, not inside the widget's event.
void CQtWindow::OnExposed() { PostMessage(WM_PAINT); }

void CQtWindow::OnClose() {
  closeRequested_ = true;
  SendMessage(WM_CLOSE);
}

void CQtWindow::OnActivation(bool active) { SendMessage(WM_ACTIVATEAPP, active ? 1 : 0); }

void CQtWindow::OnDrop(const std::vector<std::string>& names) {
  // drop lives only until SendMessage returns, so a handler must copy the names it wants to keep,
  // and this message cannot be posted.
  DropFiles drop{names};
  SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(&drop));
}

void CQtWindow::OnKey(const QKeyEvent& event) {
  const int key = qt_virtual_keys::VirtualKeyOf(event);
  if (key != 0) SendMessage(WM_KEYDOWN, static_cast<WPARAM>(key), qt_virtual_keys::ModifiersOf(event));
}

void CQtWindow::OnWheel(int distance, QPointF widgetPos) {
  const POINT client = MapToClient(widgetPos);
  // The distance travels as a signed 16-bit number in the upper word: -120 becomes 0xFF88 there.
  // The cast keeps its sign from filling the higher bits.
  SendMessage(WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<std::uint16_t>(distance)) << 16,
              MAKELPARAM(client.x, client.y));
}

void CQtWindow::NotifyAccessible(AccessibleChange change, int index) {
  qt_accessible::Notify(widget_.get(), change, index);
}

QRect CQtWindow::MapToScreen(const RECT& logicalRect) const {
  const QRect inWidget = MapFromClient(logicalRect);
  return QRect(widget_->mapToGlobal(inWidget.topLeft()), inWidget.size());
}

void CQtWindow::ApplyCursor(bool shown) {
  if (shown) widget_->unsetCursor();
  else widget_->setCursor(Qt::BlankCursor);
}

// One wake event at a time is enough: its handler delivers everything
// queued so far.
void CQtWindow::WakeUp() {
  // exchange lets just one of several posting threads through; Qt's postEvent may be called from
  // any thread and takes over the event.
  if (wakePending_.exchange(true)) return;
  QCoreApplication::postEvent(widget_.get(), new QEvent(CQtWindowWidget::WakeEventType()));
}

void CQtWindow::OnWake() {
  // Cleared before the delivery: a message posted meanwhile then posts a new wake event. Cleared
  // afterwards, that message could stay in the queue with nothing to wake the thread.
  wakePending_ = false;
  DeliverPostedMessages();
}
