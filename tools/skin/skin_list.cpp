// bramble-skin list: the installed players of a program folder, as JSON.
#include <cstdio>
#include <filesystem>
#include <string>

#include "json_text.h"
#include "kit/file/file.h"
#include "skin/player_catalogue.h"
#include "skin_commands.h"

// An empty catalogue prints "[]" and still returns 0.
int ListPlayers(const std::string& baseDir) {
  const std::string base = std::filesystem::absolute(baseDir).lexically_normal().string();
  // Gives the base directory its closing slash without doubling the one that "/" or "players/"
  // already has. It is set before the full name of "player" is made from it.
  CFile::SetBaseDirectory(base.back() == '/' ? base : base + "/");
  std::vector<PlayerInfo> infos;
  std::vector<std::string> folders;
  // Fills both lists in step: folders[i] belongs to infos[i].
  ScanPlayerCatalogue(CFile::MakeFullName("player"), infos, folders);
  std::string out = "[";
  for (std::size_t i = 0; i < infos.size(); ++i)
    out += std::string(i ? "," : "") + "{\"folder\":" + JsonString(folders[i]) + ",\"name\":" +
           JsonString(infos[i].name) + ",\"author\":" + JsonString(infos[i].author) + "}";
  std::printf("%s]\n", out.c_str());
  return 0;
}
