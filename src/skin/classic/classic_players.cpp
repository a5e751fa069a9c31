/*
 * Turns classic skin files into player folders in the cache, and installs dropped ones.
 * InstallClassicSkin checks a file, copies it into root and hands the copy to CachedClassicPlayer,
 * which imports it unless the cached folder's mark still matches the source. Both return an empty
 * string on failure; the reason goes to the log, and for an install also to the user as a notice.
 */
#include "skin/classic/classic_players.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "kit/base/error_log.h"
#include "kit/base/user_notice.h"
#include "kit/file/file.h"
#include "kit/file/path.h"
#include "kit/file/regular_file.h"
#include "kit/file/user_folders.h"
#include "kit/text/translated_text.h"
#include "skin/classic/classic_converter.h"
#include "skin/classic/classic_files.h"
#include "skin/classic/classic_import.h"
#include "skin/classic/classic_skin.h"
#include "skin/classic/player_folder_name.h"
#include "skin/classic/player_folder_writer.h"

namespace fs = std::filesystem;

namespace {

// Stays empty when there is no base folder: with the suffix added it would name "/bramble/players"
// at the file system's root, and CachedClassicPlayer could not tell the failure.
std::string CacheFolder() {
  const std::string cache = UserBaseFolder("XDG_CACHE_HOME", ".cache");
  return cache.empty() ? cache : cache + "/bramble/players";
}

std::string Stem(const std::string& fileName) {
  return std::string(path::StripExtension(path::FileName(fileName)));
}

// The file's name as a notice shows it.
std::string ShownName(const std::string& file) {
  return user_notice::ShortName(path::ToDisplayText(path::FileName(file)));
}

// A dropped skin that is not installed: the user is told why.
std::string NotInstalled(const std::string& file, const std::string& why) {
  CErrorLog::Out("%s: not installed: %s", file.c_str(), why.c_str());
  user_notice::Say(FillArguments(Translate("SkinImport", "The classic skin %1 cannot be installed: %2."),
                                 {ShownName(file), why}));
  return {};
}

}  // namespace

bool IsClassicSkinFile(const std::string& name) {
  return path::ToLowerAscii(path::Extension(path::FileName(name))) == "wsz";
}

// Judges by the size and the first four bytes, the signature of a ZIP local file header, without
// unpacking anything. A file shorter than four bytes fails on the read count.
bool LooksLikeClassicSkin(const std::string& path) {
  const int fd = OpenRegularFile(CFile::MakeFullName(path));
  if (fd < 0) return false;
  struct stat info {};
  char head[4] = {};
  const bool looks = fstat(fd, &info) == 0 &&
                     static_cast<std::uint64_t>(info.st_size) <= ClassicSkinFiles::kLargestArchive &&
                     read(fd, head, sizeof head) == sizeof head && std::memcmp(head, "PK\x03\x04", 4) == 0;
  close(fd);
  return looks;
}

// Starts from the file name with its extension, the same string CachedClassicPlayer hands to the
// import.
std::string ClassicSkinPlayerName(const std::string& fileName) {
  return ClassicPlayerName(std::string(path::FileName(fileName)));
}

std::string CachedClassicPlayer(const std::string& source) {
  std::string why;  // the log has it
  return CachedClassicPlayer(source, why);
}

std::string CachedClassicPlayer(const std::string& source, std::string& why) {
  const std::string cache = CacheFolder();
  if (cache.empty()) {
    why = Translate("SkinImport", "there is no cache folder (neither XDG_CACHE_HOME nor HOME is set)");
    CErrorLog::Out("classic skin %s: %s", source.c_str(), why.c_str());
    return {};
  }
  // "..wsz" must not name the cache itself, nor ".wsz" a hidden folder.
  const std::string folder = cache + "/" + player_folder_name::FromFileName(Stem(source));
  // One lock for all sources, held over both the mark check and the import: a second thread asking
  // for the same skin waits, then finds the mark up to date instead of writing the folder again.
  static std::mutex importing;
  const std::lock_guard lock(importing);
  if (ReadImportMark(folder) == ImportMarkOf(source)) return folder;
  const ImportResult result = ImportClassicSkin(source, folder, std::string(path::FileName(source)));
  for (const std::string& note : result.notes) CErrorLog::Out("%s: %s", source.c_str(), note.c_str());
  if (result.imported) return folder;
  CErrorLog::Out("%s: %s", source.c_str(), result.error.c_str());
  // The system's words are preferred because result.error puts the place of the failure in front
  // of them; the full text is in the log by now.
  why = result.systemError.empty() ? result.error : result.systemError;
  return {};
}

std::string InstallClassicSkin(const std::string& file, const std::string& root) {
  const std::string name = player_folder_name::Writable(std::string(path::FileName(file)));
  const std::string target = root + "/" + name;
  std::string why;
  std::error_code error;
  // When the dropped file is the installed one, check and copy are skipped and only the cache is
  // brought up to date. A target that does not exist yet also gives false here, with the reason in
  // error instead of an exception.
  if (!fs::equivalent(file, target, error)) {
    // Checked before a dropped file takes the place of an installed one.
    if (why = FindClassicSkinProblem(file, ShownName(file)); !why.empty()) return NotInstalled(file, why);
    CFile content;
    if (content.Read(file, ClassicSkinFiles::kLargestArchive) != 0)
      return NotInstalled(file, Translate("SkinImport", "it cannot be read"));
    fs::create_directories(root, error);
    if (CFile::WriteAtomically(target, content.GetMemory(), content.GetSize()) != 0)
      return NotInstalled(file, std::generic_category().message(errno));
  }
  return CachedClassicPlayer(target, why).empty() ? NotInstalled(file, why) : name;
}
