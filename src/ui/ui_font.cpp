/*
 * Picks an installed family that covers Japanese and builds the 9 point font from it;
 * HasJapaneseFont uses the same lookup, so the two agree.
 */
#include "ui/ui_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

QString JapaneseFamily() {
  const QStringList families = QFontDatabase::families(QFontDatabase::Japanese);
  for (const char* preferred : {"IPAPGothic", "IPAGothic"})
    if (families.contains(QString::fromLatin1(preferred))) return QString::fromLatin1(preferred);
  // Empty when none is installed; UiFont then keeps Qt's default family.
  return families.isEmpty() ? QString() : families.front();
}

}  // namespace

QFont UiFont() {
  QFont font;
  const QString family = JapaneseFamily();
  if (!family.isEmpty()) font.setFamilies({family});
  font.setPointSize(9);
  return font;
}

bool HasJapaneseFont() { return !JapaneseFamily().isEmpty(); }
