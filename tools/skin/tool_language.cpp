#include "tool_language.h"

#include "kit/file/file.h"
#include "kit/text/translations.h"
#include "kit/text/ui_language.h"

void LoadToolTranslations() {
  // The tool lies beside the program and its translations, in a build
  // folder as in an installed copy. The terminal draws the texts, so no
  // font of ours has to show them.
  LoadTranslations(CFile::ExecutableFolder() + "translations", LanguageCandidates(LocaleEnvironment::FromProcess()),
                   [](const std::string&) { return true; });
}
