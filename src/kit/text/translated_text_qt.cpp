// Translate over QCoreApplication::translate.
#include <QCoreApplication>

#include "kit/text/translated_text.h"

std::string Translate(const char* context, const char* sourceText) {
  // Asks the translators installed now; a string returned earlier keeps its language.
  return QCoreApplication::translate(context, sourceText).toStdString();
}
