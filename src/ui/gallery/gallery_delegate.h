// CGalleryDelegate: draws a gallery tile: a light background in the
// highlight colour while selected or under the mouse, the preview as it is, never
// tinted and never enlarged, scaled down to fit its box when larger, the
// name under it (bold for the player shown) and the author below that,
// a frame in the palette's highlight colour around the player shown, and
// the keyboard focus.
// UI thread only.
#pragma once

#include <QSize>
#include <QStyledItemDelegate>

class CGalleryDelegate : public QStyledItemDelegate {
 public:
  // tile: a tile's size; box: the preview's box at its top.
  CGalleryDelegate(QSize tile, QSize box, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  void DrawBackground(QPainter* painter, const QStyleOptionViewItem& option) const;
  void DrawPreview(QPainter* painter, const QRect& tile, const QModelIndex& index) const;
  void DrawTexts(QPainter* painter, const QStyleOptionViewItem& option, const QRect& area,
                 const QModelIndex& index) const;

  QSize tile_;
  QSize box_;
};
