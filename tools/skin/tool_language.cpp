#include "tool_language.h"

#include <filesystem>
#include <string>
#include <vector>

#include "kit/file/file.h"
#include "kit/text/translations.h"
#include "kit/text/ui_language.h"

namespace {

// The build puts the tool beside translations/; an install puts it in
// bin/ and the translations beside the program.
std::string TranslationsFolder() {
  const std::vector<std::string> folders = CFile::ProgramFolders();
  for (const std::string& folder : folders)
    if (std::filesystem::is_directory(folder + "translations")) return folder + "translations";
  return folders.front() + "translations";
}

}  // namespace

void LoadToolTranslations() {
  // The terminal draws the texts, so no font of ours has to show them.
  LoadTranslations(TranslationsFolder(), LanguageCandidates(LocaleEnvironment::FromProcess()),
                   [](const std::string&) { return true; });
}
