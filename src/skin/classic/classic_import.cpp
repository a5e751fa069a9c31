#include "skin/classic/classic_import.h"

#include <sys/stat.h>

#include <filesystem>

#include "kit/text/translated_text.h"
#include "skin/classic/classic_converter.h"
#include "skin/classic/classic_files.h"
#include "skin/classic/classic_skin.h"
#include "skin/classic/player_folder_name.h"
#include "skin/classic/player_folder_writer.h"

namespace fs = std::filesystem;

namespace {

// Raised whenever a change to the importer changes what it makes, so the
// cached copies are made again.
constexpr int kImporterVersion = 2;

std::string Text(const char* text, std::initializer_list<std::string> arguments) {
  return FillArguments(Translate("SkinImport", text), arguments);
}

// An import writes files only: a folder (or a link) inside was put there
// by somebody else.
bool HoldsOnlyFiles(const std::string& folder) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    if (!fs::is_regular_file(entry.symlink_status(error))) return false;
  return !error;
}

// A folder an import did not make, or one holding folders it did not make,
// is never replaced (and so never removed).
bool MayReplace(const std::string& folder) {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(folder, error))) return true;
  if (!fs::is_directory(fs::symlink_status(folder, error))) return false;
  return fs::is_empty(folder, error) || (!ReadImportMark(folder).empty() && HoldsOnlyFiles(folder));
}

const char* WhyNotOpened(ZipOpen why) {
  switch (why) {
    case ZipOpen::kNoModule:
      return QT_TRANSLATE_NOOP("SkinImport", "%1 cannot be read: the ZIP module (bramble-zip.so) is missing");
    case ZipOpen::kTooLarge:
      return QT_TRANSLATE_NOOP("SkinImport", "%1 is larger than 64 MiB, more than a classic skin");
    default:
      return QT_TRANSLATE_NOOP("SkinImport", "%1 is neither a folder nor a ZIP archive");
  }
}

// Reads the skin at source; false with the reason in error (calling the
// skin shownAs) when it is none.
bool LoadSkin(const std::string& source, const std::string& shownAs, ClassicSkin& skin,
              std::vector<std::string>& notes, std::string& error) {
  ClassicSkinFiles files;
  ZipOpen why = ZipOpen::kNoZip;
  if (!files.Open(source, &why)) {
    error = Text(WhyNotOpened(why), {shownAs});
    return false;
  }
  if (LoadClassicSkin(files, skin, notes)) return true;
  error = notes.back();
  notes.pop_back();
  return false;
}

}  // namespace

std::string FindClassicSkinProblem(const std::string& source, const std::string& shownAs) {
  ClassicSkin skin;
  std::vector<std::string> notes;
  std::string error;
  LoadSkin(source, shownAs, skin, notes, error);
  return error;
}

std::string ImportMarkOf(const std::string& source) {
  struct stat info {};
  stat(source.c_str(), &info);
  // Whole nanoseconds, so two saves within one second can differ: 2 s and 5 ns give 2000000005.
  const long long modified = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
  // CachedClassicPlayer compares this text as a whole, so any change to its wording or order makes
  // existing cached players stale.
  return "source " + source + "\r\nsize " + std::to_string(static_cast<long long>(info.st_size)) + "\r\nmodified " +
         std::to_string(modified) + "\r\nimporter " + std::to_string(kImporterVersion) + "\r\n";
}

ImportResult ImportClassicSkin(const std::string& source, const std::string& folder, const std::string& name) {
  ImportResult result;
  if (!player_folder_name::NamesAFolderOfItsOwn(folder)) {
    result.error = Text(QT_TRANSLATE_NOOP("SkinImport", "%1 cannot name a player: %2"),
                        {folder, Translate("SkinImport", "it names no folder of its own")});
    return result;
  }
  ClassicSkin skin;
  if (!LoadSkin(source, source, skin, result.notes, result.error)) return result;
  if (!MayReplace(folder)) {
    result.error = Text(QT_TRANSLATE_NOOP("SkinImport", "%1 exists and was not made by an import: nothing written"),
                        {folder});
    return result;
  }
  ImportedPlayer player;
  ConvertClassicSkin(skin, name, player, result.notes);
  const std::string comment = "Imported from the classic skin " + std::filesystem::path(source).filename().string();
  WriteFailure failure;
  result.imported = WritePlayerFolder(player, folder, comment, ImportMarkOf(source), failure);
  if (!result.imported) {
    result.error = failure.where + ": " + failure.why;
    result.systemError = failure.why;
  }
  return result;
}
