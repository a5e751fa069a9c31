// The user interface language and its font. For Japanese the menus and
// dialogs use a Japanese gothic face at 9 points, whatever the desktop's
// default font is (fontconfig's fallback could pick a Chinese face for
// the kanji); every other language uses the desktop's default font.
// UI thread, with the platform's application object made.
#pragma once

#include <QFont>
#include <string>

QFont UiFont();
// True when an installed font can show texts of the language.
bool HasFontFor(const std::string& language);

// Loads the program's texts in the user's language (see kit/text) from
// folder, as the environment asks for them; a language no installed font
// can show stays English. Returns the language in use.
std::string LoadUserLanguage(const std::string& folder);
