#include "ui/gallery/gallery_tiles.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace {

// The tile's frame, a third of the box high, in the middle: a picture of
// its own size would make every tile of the row as high as the box.
QRect FrameIn(QSize size) {
  const int height = size.height() / 3;
  return QRect(0, (size.height() - height) / 2, size.width(), height).adjusted(4, 0, -4, 0);
}

QPixmap Transparent(QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

}  // namespace

namespace gallery_tiles {

QPixmap Waiting(QSize size) {
  QPixmap pixmap = Transparent(size);
  QPainter painter(&pixmap);
  const QPalette palette = QApplication::palette();
  painter.setPen(QPen(palette.color(QPalette::Mid), 1, Qt::DashLine));
  painter.drawRect(FrameIn(size).adjusted(0, 0, -1, -1));
  return pixmap;
}

QPixmap Broken(QSize size, const QString& text) {
  QPixmap pixmap = Transparent(size);
  QPainter painter(&pixmap);
  const QPalette palette = QApplication::palette();
  const QRect frame = FrameIn(size);
  painter.fillRect(frame, palette.color(QPalette::AlternateBase));
  painter.setPen(QPen(palette.color(QPalette::Mid), 2));
  painter.drawRect(frame.adjusted(1, 1, -1, -1));
  painter.drawLine(frame.topLeft(), frame.bottomRight());
  painter.drawLine(frame.topRight(), frame.bottomLeft());
  QFont font = QApplication::font();
  font.setBold(true);
  painter.setFont(font);
  const QRect label = painter.boundingRect(frame, Qt::AlignCenter, text).adjusted(-6, -3, 6, 3);
  painter.fillRect(label, palette.color(QPalette::Base));
  painter.setPen(palette.color(QPalette::Text));
  painter.drawText(label, Qt::AlignCenter, text);
  return pixmap;
}

}  // namespace gallery_tiles
