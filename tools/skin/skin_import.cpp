// bramble-skin import: a classic skin made into a player folder. The
// folder's path goes to standard output, what the player leaves out to
// standard error.
#include <cstdio>
#include <filesystem>
#include <string>

#include "kit/file/path.h"
#include "skin/classic/classic_import.h"
#include "skin/classic/player_folder_name.h"
#include "skin/player_catalogue.h"
#include "skin_commands.h"

namespace {

// The skin's file or folder name, without ".wsz", as a folder's name.
std::string SkinName(const std::filesystem::path& skin) {
  std::filesystem::path named = skin.filename().empty() ? skin.parent_path() : skin;
  const std::string name = named.filename().string();
  const bool archive = path::ToLowerAscii(path::Extension(name)) == "wsz";
  return player_folder_name::FromFileName(archive ? std::string(path::StripExtension(name)) : name);
}

}  // namespace

int ImportSkin(const std::string& skin, const std::optional<std::string>& name) {
  if (const std::string problem = name ? player_folder_name::FindProblem(*name) : ""; !problem.empty()) {
    std::fprintf(stderr, "bramble-skin: %s\n", problem.c_str());
    return 1;
  }
  const std::filesystem::path source = std::filesystem::absolute(skin).lexically_normal();
  const bool isFolder = name && name->find('/') != std::string::npos;
  const std::string playerName = !name || isFolder ? SkinName(source) : *name;
  std::filesystem::path folder = isFolder ? std::filesystem::absolute(*name).lexically_normal()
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
