#include "tool_language.h"

#include <filesystem>
#include <string>

#include "kit/file/file.h"
#include "kit/text/translations.h"
#include "kit/text/ui_language.h"

namespace {

// The build puts the tool beside translations/; an install puts it in
// bin/ and the translations beside the program.
std::string TranslationsFolder() {
  const std::string here = CFile::ExecutableFolder();
  for (const std::string& folder : {here + "translations", here + BRAMBLE_INSTALLED_TRANSLATIONS})
    if (std::filesystem::is_directory(folder)) return folder;
  return here + "translations";
}

}  // namespace

void LoadToolTranslations() {
  // The terminal draws the texts, so no font of ours has to show them.
  LoadTranslations(TranslationsFolder(), LanguageCandidates(LocaleEnvironment::FromProcess()),
                   [](const std::string&) { return true; });
}
