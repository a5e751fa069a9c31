/*
 * Asks the top-level window, not the widget itself, about translucency, and puts black behind
 * painted pixels without drawing over them.
 */
#include "kit/qtwindow/qt_translucent_paint.h"

#include <QPainter>
#include <QWidget>

bool translucent_paint::IsTranslucent(const QWidget& widget) {
  return widget.window()->testAttribute(Qt::WA_TranslucentBackground);
}

void translucent_paint::FillBehind(QPainter& painter, const QRect& rect) {
  const QPainter::CompositionMode mode = painter.compositionMode();
  // Drawn under the existing pixels, opaque black adds only alpha there: 0 becomes 255.
  painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
  painter.fillRect(rect, Qt::black);
  painter.setCompositionMode(mode);
}
