// The program's texts in the user's language. The translations are files
// "bramble_LANGUAGE.qm" in one folder (beside the program), built from the
// .ts files of translations/; Qt's own texts (standard buttons, the file
// dialog) come from Qt's "qtbase_LANGUAGE.qm" of the same language. The
// texts in the code are English, so English needs no file.
// UI thread, with the platform's application object made.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Tries the candidates in order (LanguageCandidates): an English one ends
// the search; the first whose file is in folder and that canShow accepts
// (a font can draw it) is loaded, replacing what an earlier call loaded.
// Returns the language in use: that candidate, or "en".
std::string LoadTranslations(const std::string& folder, const std::vector<std::string>& candidates,
                             const std::function<bool(const std::string& language)>& canShow);

// The language of the last LoadTranslations ("en" before the first).
const std::string& GetUiLanguage();
