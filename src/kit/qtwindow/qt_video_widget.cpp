#include "kit/qtwindow/qt_video_widget.h"

#include <QPainter>

#include "kit/qtwindow/qt_translucent_paint.h"

CQtVideoWidget::CQtVideoWidget(CVideoWindow* window, QWidget* parent) : QWidget(parent), window_(window) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Clicks go through to the main window: the player pauses on a click on
  // the movie, and a drag must see its press.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CQtVideoWidget::Refresh() {
  const qreal ratio = devicePixelRatioF();
  window_->SetShownSize(qRound(width() * ratio), qRound(height() * ratio));
  if (window_->TakeNewerFrame(frame_)) {
    image_ = QImage(reinterpret_cast<const uchar*>(frame_.pixels.data()), frame_.width, frame_.height,
                    frame_.width * 4, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
  }
  update();
}

// Frames come in the widget's own size: drawn as they are. Until the graph
// has caught up with a new size (and for a paused picture) they are scaled.
void CQtVideoWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (image_.isNull()) painter.fillRect(rect(), Qt::black);
  else if (image_.deviceIndependentSize().toSize() == size()) painter.drawImage(QPoint(0, 0), image_);
  else painter.drawImage(rect(), image_);
  if (translucent_paint::IsTranslucent(*this)) translucent_paint::FillBehind(painter, rect());
}
