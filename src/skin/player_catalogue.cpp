/*
 * Finds players on disk and builds the lists that describe them. FindPlayerRoot is the shared
 * test: ResolvePlayerPath picks the copy to load with it, and ScanPlayerCatalogue the copy to
 * list, so the two agree when given the same roots. No results are kept between calls, so each
 * call looks at the disk again.
 */
#include "skin/player_catalogue.h"

#include <unistd.h>

#include "app/settings/settings.h"
#include "kit/base/error_log.h"
#include "kit/file/dir.h"
#include "kit/file/file.h"
#include "kit/file/line_reader.h"
#include "kit/file/user_folders.h"
#include "skin/classic/classic_players.h"
#include "skin/layout_line.h"
#include "skin/layout_reader.h"

namespace {

std::string WordOr(LayoutLine& line, const char* fallback) {
  std::string word = line.ReadWord();
  return word.empty() ? fallback : word;
}

bool HasReadableLayout(const std::string& playerPath) {
  CFile file;
  return ReadLayoutBytes(playerPath, file) == 0;
}

// The name alone chooses the test: an entry named like a classic skin file is never tried as a
// layout folder.
bool IsPlayerIn(const std::string& root, const std::string& name) {
  const std::string entry = root + "/" + name;
  return IsClassicSkinFile(name) ? LooksLikeClassicSkin(entry) : HasReadableLayout(entry);
}

// Empty when there is no base folder for user data; callers must check before using it as a root.
std::string UserPlayerRoot() {
  const std::string data = UserBaseFolder("XDG_DATA_HOME", ".local/share");
  return data.empty() ? std::string() : CFile::MakeFullName(data + "/bramble/player");
}

}  // namespace

std::vector<std::string> PlayerRoots() {
  std::vector<std::string> roots{CFile::MakeFullName("player")};
  const std::string user = UserPlayerRoot();
  if (!user.empty() && user != roots.front()) roots.push_back(user);
  return roots;
}

int FindPlayerRoot(const std::string& name, const std::vector<std::string>& roots) {
  for (std::size_t i = 0; i < roots.size(); ++i)
    if (IsPlayerIn(roots[i], name)) return static_cast<int>(i);
  return -1;
}

std::string ResolvePlayerPath(const std::string& name) {
  const std::vector<std::string> roots = PlayerRoots();
  const int root = FindPlayerRoot(name, roots);
  // PlayerRoots puts the program's folder first, so index 0 exists even when root is -1.
  const std::string path = CFile::MakeFullName(roots[root < 0 ? 0 : root] + "/" + name);
  if (root < 0 || !IsClassicSkinFile(name)) return path;
  // When the import yields no folder, the result is the path of the skin file itself.
  const std::string imported = CachedClassicPlayer(path);
  return imported.empty() ? path : imported;
}

std::string PlayerRootForNewPlayers() {
  const std::string program = CFile::MakeFullName("player");
  // The write check also fails when the folder does not exist, which leads to the user's folder
  // too.
  if (!IsInstalledCopy() && access(program.c_str(), W_OK) == 0) return program;
  const std::string user = UserPlayerRoot();
  return user.empty() ? program : user;
}

PlayerInfo ReadPlayerInfo(const std::uint8_t* data, std::size_t size, const std::string& entryPath) {
  PlayerInfo info;
  // The byte order mark is cut off so that it does not become part of the first line.
  const std::size_t skip = ByteOrderMarkLength(data, size);
  CLineReader reader(data + skip, size - skip, 256);
  std::string text;
  for (;;) {
    const CLineReader::Result read = reader.ReadLine(text);
    if (read == CLineReader::kEnd) return info;
    if (read == CLineReader::kTooLong) {
      CErrorLog::Out("CPlayer::GetPlayerInfoList %s,%d行目でエラー", entryPath.c_str(), reader.GetLineNumber());
      return info;
    }
    LayoutLine line(text);
    if (line.IsSkipped()) continue;
    // A repeated key overwrites the earlier value. "#name" without a word gives "NoName", while a
    // layout with no "#name" line leaves the name empty.
    if (line.MatchKey("#name"))
      info.name = WordOr(line, "NoName");
    else if (line.MatchKey("#author"))
      info.author = WordOr(line, "NoData");
  }
}

void ScanPlayerCatalogue(const std::vector<std::string>& roots, std::vector<PlayerInfo>& infos,
                         std::vector<std::string>& folders) {
  infos.clear();
  folders.clear();
  for (std::size_t root = 0; root < roots.size(); ++root) {
    std::vector<std::string> entries;
    // A root that cannot be listed is passed over, and the others are still scanned.
    if (CDir::List(roots[root], entries) != 0) continue;
    for (const std::string& entry : entries) {
      // Listed only from the folder it would be loaded from, so a name in
      // both places appears once and the menu loads what it shows.
      const int from = FindPlayerRoot(entry, roots);
      // With a player in both roots, from is 0 while root is 1, so the second copy is skipped
      // silently; only -1 is logged.
      if (from != static_cast<int>(root)) {
        if (from < 0) CErrorLog::Out("スキン定義ファイルがない？");
        continue;
      }
      if (IsClassicSkinFile(entry)) {
        infos.push_back({ClassicSkinPlayerName(entry), ""});
        folders.push_back(entry);
        continue;
      }
      const std::string entryPath = roots[root] + "/" + entry;
      CFile file;
      // Skipping before either push keeps both lists the same length if the layout became
      // unreadable since the check above.
      if (ReadLayoutBytes(entryPath, file) != 0) continue;
      infos.push_back(ReadPlayerInfo(file.GetMemory(), file.GetSize(), entryPath));
      folders.push_back(entry);
    }
  }
}
