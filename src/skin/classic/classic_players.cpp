#include "skin/classic/classic_players.h"

#include <filesystem>
#include <mutex>

#include "kit/base/error_log.h"
#include "kit/base/restrict_warning.h"
#include "kit/file/file.h"
#include "kit/file/path.h"
#include "kit/file/user_folders.h"
#include "kit/text/translated_text.h"
#include "skin/classic/classic_converter.h"
#include "skin/classic/classic_files.h"
#include "skin/classic/classic_import.h"
#include "skin/classic/classic_skin.h"
#include "skin/classic/player_folder_writer.h"

namespace fs = std::filesystem;

namespace {

std::string CacheFolder() {
  const std::string cache = UserBaseFolder("XDG_CACHE_HOME", ".cache");
  return cache.empty() ? cache : cache + "/bramble/players";
}

// Checked before a dropped file takes the place of an installed one.
bool HasMainPicture(const std::string& file) {
  ClassicSkinFiles files;
  ClassicSkin skin;
  std::vector<std::string> notes;
  return files.Open(file) && LoadClassicSkin(files, skin, notes);
}

std::string Stem(const std::string& fileName) {
  return std::string(path::StripExtension(path::FileName(fileName)));
}

}  // namespace

bool IsClassicSkinFile(const std::string& name) {
  return path::ToLowerAscii(path::Extension(path::FileName(name))) == "wsz";
}

std::string ClassicSkinPlayerName(const std::string& fileName) { return ClassicPlayerName(Stem(fileName)); }

std::string CachedClassicPlayer(const std::string& source) {
  std::string why;  // the log has it
  return CachedClassicPlayer(source, why);
}

std::string CachedClassicPlayer(const std::string& source, std::string& why) {
  const std::string cache = CacheFolder();
  if (cache.empty()) {
    why = Translate("SkinImport", "there is no cache folder (neither XDG_CACHE_HOME nor HOME is set)");
    CErrorLog::Out("classic skin %s: no cache folder (neither XDG_CACHE_HOME nor HOME is set)", source.c_str());
    return {};
  }
  // "..wsz" must not name the cache itself, nor ".wsz" a hidden folder.
  std::string name = Stem(source);
  BRAMBLE_RESTRICT_WARNING_OFF
  if (name.empty() || name[0] == '.') name.insert(0, "_");
  BRAMBLE_RESTRICT_WARNING_ON
  const std::string folder = cache + "/" + name;
  static std::mutex importing;
  const std::lock_guard lock(importing);
  if (ReadImportMark(folder) == ImportMarkOf(source)) return folder;
  const ImportResult result = ImportClassicSkin(source, folder, Stem(source));
  for (const std::string& note : result.notes) CErrorLog::Out("%s: %s", source.c_str(), note.c_str());
  if (result.imported) return folder;
  CErrorLog::Out("%s: %s", source.c_str(), result.error.c_str());
  why = result.error;
  return {};
}

std::string InstallClassicSkin(const std::string& file, const std::string& root) {
  const std::string name(path::FileName(file));
  const std::string target = root + "/" + name;
  std::error_code error;
  if (fs::equivalent(file, target, error)) return CachedClassicPlayer(target).empty() ? std::string() : name;
  CFile content;
  if (!HasMainPicture(file) || content.Read(file, ClassicSkinFiles::kLargestArchive) != 0) {
    CErrorLog::Out("%s: no classic skin, or too large for one", file.c_str());
    return {};
  }
  fs::create_directories(root, error);
  if (CFile::WriteAtomically(target, content.GetMemory(), content.GetSize()) != 0) {
    CErrorLog::Out("%s: cannot be written", target.c_str());
    return {};
  }
  return CachedClassicPlayer(target).empty() ? std::string() : name;
}
