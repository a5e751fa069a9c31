// LoadTranslations over QTranslator.
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "kit/text/translations.h"

namespace {

std::string& UiLanguage() {
  static std::string language = "en";
  return language;
}

// Owns the translators: Qt only keeps the pointers it is given, so each object must stay alive
// here while it is installed.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
  static std::vector<std::unique_ptr<QTranslator>> translators;
  return translators;
}

void RemoveInstalled() {
  for (const std::unique_ptr<QTranslator>& translator : Installed())
    QCoreApplication::removeTranslator(translator.get());
  Installed().clear();
}

// Qt's loader falls back from "name_ll_CC" to "name_ll" by itself.
void Install(const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  // A translator that fails to load is destroyed here, so Installed() lists only those handed to
  // Qt.
  if (!translator->load(name, folder)) return;
  QCoreApplication::installTranslator(translator.get());
  Installed().push_back(std::move(translator));
}

}  // namespace

std::string LoadTranslations(const std::string& folder, const std::vector<std::string>& candidates,
                             const std::function<bool(const std::string& language)>& canShow) {
  // Start from plain English, so that a search that finds nothing leaves no earlier language
  // behind.
  RemoveInstalled();
  UiLanguage() = "en";
  for (const std::string& candidate : candidates) {
    // English ends the search instead of being skipped: with "en_GB", "en", "de", German is never
    // tried although the user accepts it.
    if (candidate == "en" || candidate.starts_with("en_")) break;
    const QString name = QString::fromStdString(candidate);
    const QString ours = QString::fromStdString(folder) + QStringLiteral("/bramble_") + name + QStringLiteral(".qm");
    // canShow is asked only about a language whose file exists.
    if (!QFileInfo::exists(ours) || !canShow(candidate)) continue;
    // The name is already a full path, so the folder stays empty.
    Install(ours, QString());
    Install(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    UiLanguage() = candidate;
    break;
  }
  return UiLanguage();
}

const std::string& GetUiLanguage() { return UiLanguage(); }
