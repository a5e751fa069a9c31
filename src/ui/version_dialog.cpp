/*
 * Builds the modal about box and paints its picture in code. The constructor sets the font first,
 * measures it, and turns the unit constants into pixels through DialogUnitsX and DialogUnitsY, so
 * margins and gaps grow with the font. Picture makes a transparent pixmap on which DrawLeaf and
 * DrawBerry paint in turn, both in fractions of the size asked for.
 */
#include "ui/version_dialog.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "kit/app/ui_font.h"

namespace {

constexpr int kWidthUnits = 143;
constexpr int kHeightUnits = 69;
constexpr int kMarginUnits = 7;
constexpr int kPictureSize = 32;

void DrawLeaf(QPainter& painter, int size) {
  QPainterPath leaf;
  leaf.moveTo(size * 0.50, size * 0.30);
  leaf.cubicTo(size * 0.70, size * 0.02, size * 0.98, size * 0.05, size * 0.95, size * 0.10);
  leaf.cubicTo(size * 0.90, size * 0.30, size * 0.70, size * 0.38, size * 0.50, size * 0.30);
  painter.setBrush(QColor(0x4C, 0x9A, 0x2A));
  painter.setPen(QPen(QColor(0x2E, 0x6B, 0x18), 1));
  painter.drawPath(leaf);
}

void DrawBerry(QPainter& painter, int size) {
  // Drupelets in rows, as a bramble fruit grows.
  static const int rows[] = {3, 4, 3, 2};
  const double radius = size * 0.11;
  for (int row = 0; row < 4; ++row) {
    const double y = size * 0.42 + row * radius * 1.6;
    const double width = (rows[row] - 1) * radius * 1.8;
    for (int i = 0; i < rows[row]; ++i) {
      const QPointF centre(size * 0.5 - width / 2 + i * radius * 1.8, y);
      QRadialGradient gradient(centre + QPointF(-radius * 0.35, -radius * 0.35), radius * 1.3);
      gradient.setColorAt(0.0, QColor(0x9A, 0x6B, 0xC8));
      gradient.setColorAt(1.0, QColor(0x3A, 0x10, 0x52));
      painter.setBrush(gradient);
      painter.setPen(Qt::NoPen);
      painter.drawEllipse(centre, radius, radius);
    }
  }
}

int DialogUnitsX(const QFontMetrics& metrics, int units) {
  const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // Half the width of an upper and lower case pair, rounded: an advance of 364 gives 14, then 15 /
  // 2 = 7. With 7, a width of 143 units becomes 1001 / 4 = 250 pixels.
  const int baseX = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
  return units * baseX / 4;
}

int DialogUnitsY(const QFontMetrics& metrics, int units) { return units * metrics.height() / 8; }

}  // namespace

QStringList CVersionDialog::DetailLines() {
  return {QStringLiteral("Bramble"), tr("Version %1").arg(QStringLiteral(BRAMBLE_VERSION)),
          tr("A skinnable media player")};
}

QPixmap CVersionDialog::Picture(int size) {
  QPixmap pixmap(size, size);
  // A new pixmap's contents are undefined until it is filled.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawLeaf(painter, size);
  // Drawn after the leaf, to cover its lower edge.
  DrawBerry(painter, size);
  return pixmap;
}

CVersionDialog::CVersionDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(tr("About Bramble"));
  setFont(UiFont());
  setModal(true);
  // Must follow setFont, or the sizes would be measured on the previous font.
  const QFontMetrics metrics(font());
  const int margin = DialogUnitsX(metrics, kMarginUnits);

  auto* picture = new QLabel(this);
  picture->setPixmap(Picture(kPictureSize));
  picture->setAccessibleName(tr("Bramble logo"));
  picture->setAlignment(Qt::AlignTop);
  auto* lines = new QVBoxLayout;
  lines->setSpacing(DialogUnitsY(metrics, 4));
  for (const QString& line : DetailLines()) lines->addWidget(new QLabel(line, this));
  auto* row = new QHBoxLayout;
  row->setSpacing(margin);
  row->addWidget(picture);
  row->addLayout(lines, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close has the reject role, so its button gives rejected, not accepted.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(margin, DialogUnitsY(metrics, kMarginUnits), margin, margin);
  layout->addLayout(row);
  layout->addWidget(buttons);
  // At least the classic size; wider or taller when a language's lines
  // need it, so no text is cut.
  setMinimumSize(DialogUnitsX(metrics, kWidthUnits), DialogUnitsY(metrics, kHeightUnits));
  layout->setSizeConstraint(QLayout::SetFixedSize);
}
