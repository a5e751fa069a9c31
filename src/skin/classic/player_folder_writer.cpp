/*
 * Writes a player's files into a fresh folder beside the target, then swaps it in by renaming. An
 * existing target is first moved into a second temporary folder, from where it is put back if the
 * final rename fails. Each failing step records its place and reason before the clean-up, which
 * would otherwise overwrite the error.
 */
#include "skin/classic/player_folder_writer.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "kit/file/file.h"
#include "kit/surface/bmp_decoder.h"
#include "skin/layout_writer.h"

namespace fs = std::filesystem;

namespace {

// Opaque, so that picture viewers show what the player draws.
bool WritePicture(const std::string& file, const CDIB32& picture) {
  // The alpha is set in a copy, so the player's own picture stays as it is.
  std::vector<std::uint32_t> pixels(picture.GetPtr(), picture.GetPtr() + picture.GetWidth() * picture.GetHeight());
  for (std::uint32_t& pixel : pixels) pixel |= 0xFF000000u;
  const std::vector<std::uint8_t> bmp = EncodeBmp32(picture.GetWidth(), picture.GetHeight(), pixels.data());
  return CFile::Write(file, bmp.data(), bmp.size()) == 0;
}

bool WriteText(const std::string& file, const std::string& text) {
  return CFile::Write(file, text.data(), text.size()) == 0;
}

// Stops at the first file that fails. The import mark is written last, so a folder that got it
// here has its other files too.
bool WriteFiles(const ImportedPlayer& player, const std::string& folder, const std::string& layoutComment,
                const std::string& importMark) {
  for (const auto& [name, picture] : player.pictures)
    if (!WritePicture(folder + "/" + name, picture)) return false;
  for (const ImportedLayout& layout : player.layouts)
    if (!WriteText(folder + "/" + layout.fileName, WriteLayoutText(layout.description, layoutComment))) return false;
  return WriteText(folder + "/layout.txt", WriteLayoutText(player.description, layoutComment)) &&
         WriteText(folder + "/" + kImportMarkName, importMark);
}

// A new, empty folder beside target, named after it.
std::string MakeFolderBeside(const fs::path& target, const char* purpose) {
  // The leading dot hides the folder while it is in use, and the same parent lets it be renamed
  // into place rather than copied.
  std::string name = ".";
  name.append(target.filename().string()).append(purpose).append("XXXXXX");
  std::string pattern = (target.parent_path() / name).string();
  // mkdtemp replaces the six X's in place, so pattern then holds the name of the folder it
  // created.
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

bool WritePlayerFolder(const ImportedPlayer& player, const std::string& folder, const std::string& layoutComment,
                       const std::string& importMark, WriteFailure& failure) {
  fs::path target = fs::path(folder).lexically_normal();
  // Without this, "players/x/" would have an empty file name and "players/x" as its parent, and
  // the new folder would be made inside the target.
  if (target.filename().empty()) target = target.parent_path();  // written with a trailing '/'
  std::error_code code;
  fs::create_directories(target.parent_path(), code);
  const std::string fresh = MakeFolderBeside(target, ".new-");
  if (fresh.empty()) {
    failure = {target.parent_path().string(), std::generic_category().message(errno)};
    return false;
  }
  if (!WriteFiles(player, fresh, layoutComment, importMark)) {
    failure = {fresh, std::generic_category().message(errno)};
    fs::remove_all(fresh, code);
    return false;
  }
  // The old folder steps aside first, since a folder cannot be renamed
  // over one that holds files.
  std::string old;
  // symlink_status does not follow a link, so a link at the target, even a dangling one, counts as
  // existing and is itself moved aside.
  if (fs::exists(fs::symlink_status(target, code))) {
    old = MakeFolderBeside(target, ".old-");
    if (!old.empty()) fs::rename(target, fs::path(old) / "player", code);
    // When the second folder could not be made, code holds no error and the reason is in errno.
    if (old.empty() || code) {
      failure = {target.string(), code ? code.message() : std::generic_category().message(errno)};
      fs::remove_all(fresh, code);
      if (!old.empty()) fs::remove_all(old, code);
      return false;
    }
  }
  fs::rename(fresh, target, code);
  if (code) {
    failure = {target.string(), code.message()};
    // The reason was taken before this, since putting the old folder back reuses code.
    if (!old.empty()) fs::rename(fs::path(old) / "player", target, code);
    fs::remove_all(fresh, code);
  }
  if (!old.empty()) fs::remove_all(old, code);
  // Success is read from failure itself, so the caller must pass it in with an empty why.
  return failure.why.empty();
}

std::string ReadImportMark(const std::string& folder) {
  CFile file;
  if (file.Read(folder + "/" + kImportMarkName) != 0) return {};
  return std::string(reinterpret_cast<const char*>(file.GetMemory()), file.GetSize());
}
