#include "skin/classic/classic_import.h"

#include <sys/stat.h>

#include <filesystem>

#include "kit/text/translated_text.h"
#include "skin/classic/classic_converter.h"
#include "skin/classic/classic_files.h"
#include "skin/classic/classic_skin.h"
#include "skin/classic/player_folder_writer.h"

namespace {

// Raised whenever a change to the importer changes what it makes, so the
// cached copies are made again.
constexpr int kImporterVersion = 2;

std::string Text(const char* text, std::initializer_list<std::string> arguments) {
  return FillArguments(Translate("SkinImport", text), arguments);
}

bool MayReplace(const std::string& folder) {
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(folder, error))) return true;
  return (std::filesystem::is_directory(folder, error) && std::filesystem::is_empty(folder, error)) ||
         !ReadImportMark(folder).empty();
}

}  // namespace

std::string ImportMarkOf(const std::string& source) {
  struct stat info {};
  stat(source.c_str(), &info);
  const long long modified = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
  return "source " + source + "\r\nsize " + std::to_string(static_cast<long long>(info.st_size)) + "\r\nmodified " +
         std::to_string(modified) + "\r\nimporter " + std::to_string(kImporterVersion) + "\r\n";
}

ImportResult ImportClassicSkin(const std::string& source, const std::string& folder, const std::string& name) {
  ImportResult result;
  ClassicSkinFiles files;
  if (!files.Open(source)) {
    result.error = Text(QT_TRANSLATE_NOOP("SkinImport", "%1 is neither a folder nor a ZIP archive"), {source});
    return result;
  }
  ClassicSkin skin;
  if (!LoadClassicSkin(files, skin, result.notes)) {
    result.error = result.notes.back();
    result.notes.pop_back();
    return result;
  }
  if (!MayReplace(folder)) {
    result.error = Text(QT_TRANSLATE_NOOP("SkinImport", "%1 exists and was not made by an import: nothing written"),
                        {folder});
    return result;
  }
  ImportedPlayer player;
  ConvertClassicSkin(skin, name, player, result.notes);
  const std::string comment = "Imported from the classic skin " + std::filesystem::path(source).filename().string();
  result.imported = WritePlayerFolder(player, folder, comment, ImportMarkOf(source), result.error);
  return result;
}
