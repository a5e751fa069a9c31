/*
 * Measures and paints single lines of text with Qt, drawing straight into the pixels of a CDIB32
 * without a copy. Both functions build their font through FontOf, so a measured width fits what is
 * painted later. Without a QGuiApplication, measuring gives 0 and painting returns at once.
 */
#include "kit/image/text_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

QFont FontOf(const TextLook& look) {
  QFont font(QString::fromStdString(look.family));
  // Qt does not accept a pixel size of 0 or less, so such a look gets 1.
  font.setPixelSize(look.pixelSize > 0 ? look.pixelSize : 1);
  font.setBold(look.bold);
  font.setStyleStrategy(QFont::NoAntialias);  // the skin's colours, as the skin's pixels are
  return font;
}

}  // namespace

int TextWidth(const std::string& text, const TextLook& look) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0;
  return QFontMetrics(FontOf(look)).horizontalAdvance(QString::fromStdString(text));
}

void PaintText(CDIB32& target, const RECT& box, const std::string& text, const TextLook& look, bool alignRight) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  if (target.IsEmpty() || box.right <= box.left || box.bottom <= box.top || text.empty()) return;
  // The surface's own rows, as 32-bit pixels.
  QImage image(reinterpret_cast<uchar*>(target.GetPtr()), target.GetWidth(), target.GetHeight(),
               target.GetWidth() * 4, QImage::Format_RGB32);
  QPainter painter(&image);
  const QFont font = FontOf(look);
  painter.setFont(font);
  painter.setPen(QColor::fromRgb(look.colour & 0xFFFFFFu));
  const QRect rect(box.left, box.top, box.right - box.left, box.bottom - box.top);
  painter.setClipRect(rect);
  const QString elided = QFontMetrics(font).elidedText(QString::fromStdString(text), Qt::ElideRight, rect.width());
  painter.drawText(rect, Qt::AlignVCenter | (alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::TextSingleLine, elided);
  painter.end();
  // Qt fills the top byte of what it paints; the kit's pixels keep it 0.
  const QRect painted = rect.intersected(image.rect());
  // QRect's bottom and right are inclusive: a box from 10 to 20 ends at 19, hence <=. Intersecting
  // with the image keeps a box that sticks out from reaching beyond the pixels.
  for (int y = painted.top(); y <= painted.bottom(); ++y) {
    std::uint32_t* row = target.GetPtr() + static_cast<std::size_t>(y) * target.GetWidth();
    for (int x = painted.left(); x <= painted.right(); ++x) row[x] &= 0xFFFFFFu;
  }
}
