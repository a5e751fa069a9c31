/*
 * Paints a gallery tile in layers from back to front: highlight background, preview, texts, the
 * frame of the player shown, and the focus rectangle. paint sets the order and hands the first
 * three to the Draw methods, which take the picture and the texts from the model through its
 * roles. The tiles share one fixed size, with the preview box centred at the top and the texts
 * below it.
 */
#include "ui/gallery/gallery_delegate.h"

#include <QApplication>
#include <QPainter>

#include "ui/gallery/gallery_model.h"

namespace {

constexpr int kMargin = 6;
constexpr int kCurrentFrame = 3;
constexpr int kCorner = 6;
// How strongly the highlight colour shows behind a selected tile and one
// under the mouse: the previews stay readable on it.
constexpr int kSelectedAlpha = 70;
constexpr int kHoverAlpha = 30;

}  // namespace

CGalleryDelegate::CGalleryDelegate(QSize tile, QSize box, QObject* parent)
    : QStyledItemDelegate(parent), tile_(tile), box_(box) {}

QSize CGalleryDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return tile_; }

void CGalleryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);  // the font of the item's role
  const QWidget* widget = option.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  // The painter belongs to the caller, and the steps below change its pen, brush, font and render
  // hints.
  painter->save();
  DrawBackground(painter, option);
  DrawPreview(painter, option.rect, index);
  // The text area starts below the box with a margin above and below that box: for a box 90 high,
  // 6 + 90 + 6 = 102 pixels under the tile's top.
  DrawTexts(painter, item, option.rect.adjusted(kMargin, kMargin + box_.height() + kMargin, -kMargin, -kMargin), index);
  if (index.data(CGalleryModel::kCurrentRole).toBool()) {
    painter->setPen(QPen(option.palette.color(QPalette::Highlight), kCurrentFrame));
    painter->setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the path moves in by half the width, 1.5, to keep the
    // 3-pixel frame inside the tile.
    const qreal inset = kCurrentFrame / 2.0;
    painter->drawRoundedRect(QRectF(option.rect).adjusted(inset, inset, -inset, -inset), kCorner, kCorner);
  }
  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    // 4 pixels in, so the focus rectangle lies just inside the frame instead of over it.
    focus.rect = option.rect.adjusted(kCurrentFrame + 1, kCurrentFrame + 1, -kCurrentFrame - 1, -kCurrentFrame - 1);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  }
  painter->restore();
}

void CGalleryDelegate::DrawBackground(QPainter* painter, const QStyleOptionViewItem& option) const {
  const bool selected = option.state & QStyle::State_Selected;
  if (!selected && !(option.state & QStyle::State_MouseOver)) return;
  QColor colour = option.palette.color(QPalette::Highlight);
  // Selection wins over hover when both hold.
  colour.setAlpha(selected ? kSelectedAlpha : kHoverAlpha);
  painter->setPen(Qt::NoPen);
  painter->setBrush(colour);
  painter->setRenderHint(QPainter::Antialiasing);
  painter->drawRoundedRect(QRectF(option.rect).adjusted(1, 1, -1, -1), kCorner, kCorner);
}

// At the bottom of its box, so the names of a row stay on one line.
void CGalleryDelegate::DrawPreview(QPainter* painter, const QRect& tile, const QModelIndex& index) const {
  const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
  if (picture.isNull()) return;
  QSize size = picture.size();
  // Shrinks but does not enlarge: for a 160x120 box, a 320x120 picture becomes 160x60, while 80x60
  // keeps its size.
  if (size.width() > box_.width() || size.height() > box_.height()) size.scale(box_, Qt::KeepAspectRatio);
  const QRect box(tile.x() + (tile.width() - box_.width()) / 2, tile.y() + kMargin, box_.width(), box_.height());
  // QRect::bottom() is y + height - 1, hence the + 1: a box at y 6 and 120 high ends at 126, so a
  // picture 60 high starts at 66.
  const QRect target(box.x() + (box.width() - size.width()) / 2, box.bottom() + 1 - size.height(), size.width(),
                     size.height());
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawPixmap(target, picture);
}

void CGalleryDelegate::DrawTexts(QPainter* painter, const QStyleOptionViewItem& option, const QRect& area,
                                 const QModelIndex& index) const {
  painter->setPen(option.palette.color(QPalette::Text));
  painter->setFont(option.font);
  const QFontMetrics name(option.font);
  painter->drawText(QRect(area.x(), area.y(), area.width(), name.height()), Qt::AlignHCenter,
                    name.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, area.width()));
  const QString author = index.data(CGalleryModel::kAuthorRole).toString();
  if (author.isEmpty()) return;
  QFont small = option.font;
  // The option's font is bold for the player shown; the author's line is derived from it and has
  // to drop that.
  small.setBold(false);
  small.setPointSizeF(small.pointSizeF() * 0.9);
  painter->setFont(small);
  const QFontMetrics metrics(small);
  painter->drawText(QRect(area.x(), area.y() + name.height(), area.width(), metrics.height()), Qt::AlignHCenter,
                    metrics.elidedText(author, Qt::ElideRight, area.width()));
}
