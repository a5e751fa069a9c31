// bramble-skin import: a classic skin made into a player folder. The
// folder's path goes to standard output, what the player leaves out to
// standard error.
#include <cstdio>
#include <filesystem>
#include <string>

#include "kit/file/path.h"
#include "skin/classic/classic_import.h"
#include "skin/player_catalogue.h"
#include "skin_commands.h"

namespace {

// The skin's file or folder name, without ".wsz".
std::string SkinName(const std::filesystem::path& skin) {
  std::filesystem::path named = skin.filename().empty() ? skin.parent_path() : skin;
  const std::string name = named.filename().string();
  return path::ToLowerAscii(path::Extension(name)) == "wsz" ? std::string(path::StripExtension(name)) : name;
}

}  // namespace

int ImportSkin(const std::string& skin, const std::string& name) {
  const std::filesystem::path source = std::filesystem::absolute(skin).lexically_normal();
  const bool isFolder = name.find('/') != std::string::npos;
  const std::string playerName = name.empty() || isFolder ? SkinName(source) : name;
  std::filesystem::path folder = isFolder ? std::filesystem::absolute(name).lexically_normal()
                                          : std::filesystem::path(PlayerRootForNewPlayers()) / playerName;
  if (folder.filename().empty()) folder = folder.parent_path();
  const ImportResult result = ImportClassicSkin(source.string(), folder.string(), playerName);
  for (const std::string& note : result.notes) std::fprintf(stderr, "bramble-skin: %s\n", note.c_str());
  if (!result.imported) {
    std::fprintf(stderr, "bramble-skin: %s\n", result.error.c_str());
    return 1;
  }
  std::printf("%s\n", folder.c_str());
  return 0;
}
