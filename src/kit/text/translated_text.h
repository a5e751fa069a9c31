// Texts shown to people in the user interface language. A text is written
// in English where it is used, with the name of its context (one per
// window, tool or report), and looked up in the translations the program
// has loaded; without a translation the English text itself is shown.
// lupdate collects the texts with "-tr-function-alias translate+=Translate",
// and those marked with QT_TRANSLATE_NOOP where they are chosen before they
// are translated. Any thread, once the translations are loaded.
#pragma once

#include <initializer_list>
#include <string>

// Qt's marker, for code that does not include Qt's headers.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The translation of sourceText in context, as UTF-8.
std::string Translate(const char* context, const char* sourceText);

// Replaces %1 ... %9 in text with the arguments, in one pass (an argument
// that itself holds "%2" stays as it is); a number without an argument
// stays as written.
std::string FillArguments(const std::string& text, std::initializer_list<std::string> arguments);
