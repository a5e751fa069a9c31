/*
 * Ties the language to the installed fonts: LoadUserLanguage hands LoadTranslations a check that
 * turns down Japanese when no family covers it, and UiFont later chooses by the language in use.
 */
#include "kit/app/ui_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

#include "kit/base/error_log.h"
#include "kit/text/translations.h"
#include "kit/text/ui_language.h"

namespace {

// Accepts ja and ja_JP, but not a longer code such as jav.
bool IsJapanese(const std::string& language) { return language == "ja" || language.starts_with("ja_"); }

QString JapaneseFamily() {
  const QStringList families = QFontDatabase::families(QFontDatabase::Japanese);
  for (const char* preferred : {"IPAPGothic", "IPAGothic"})
    if (families.contains(QString::fromLatin1(preferred))) return QString::fromLatin1(preferred);
  // Without a preferred face the first listed family serves; an empty name means none, which
  // HasFontFor relies on.
  return families.isEmpty() ? QString() : families.front();
}

}  // namespace

QFont UiFont() {
  if (!IsJapanese(GetUiLanguage())) return QApplication::font();
  QFont font;
  const QString family = JapaneseFamily();
  if (!family.isEmpty()) font.setFamilies({family});
  font.setPointSize(9);
  return font;
}

bool HasFontFor(const std::string& language) { return !IsJapanese(language) || !JapaneseFamily().isEmpty(); }

std::string LoadUserLanguage(const std::string& folder) {
  return LoadTranslations(folder, LanguageCandidates(LocaleEnvironment::FromProcess()), [](const std::string& language) {
    if (HasFontFor(language)) return true;
    CErrorLog::Out("ui: no installed font can show %s texts; they stay English", language.c_str());
    return false;
  });
}
