#include "skin/player_catalogue.h"

#include "kit/base/error_log.h"
#include "kit/file/dir.h"
#include "kit/file/file.h"
#include "kit/file/line_reader.h"
#include "skin/layout_line.h"
#include "skin/layout_reader.h"

namespace {

std::string WordOr(LayoutLine& line, const char* fallback) {
  std::string word = line.ReadWord();
  return word.empty() ? fallback : word;
}

}  // namespace

PlayerInfo ReadPlayerInfo(const std::uint8_t* data, std::size_t size, const std::string& entryPath) {
  PlayerInfo info;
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
    if (line.MatchKey("#name"))
      info.name = WordOr(line, "NoName");
    else if (line.MatchKey("#author"))
      info.author = WordOr(line, "NoData");
  }
}

void ScanPlayerCatalogue(const std::string& playerRoot, std::vector<PlayerInfo>& infos,
                         std::vector<std::string>& folders) {
  infos.clear();
  folders.clear();
  std::vector<std::string> entries;
  if (CDir::List(playerRoot, entries) != 0) return;
  for (const std::string& entry : entries) {
    const std::string entryPath = playerRoot + "/" + entry;
    CFile file;
    if (file.Read(entryPath + "/layout.txt") != 0) {
      CErrorLog::Out("スキン定義ファイルがない？");
      continue;
    }
    infos.push_back(ReadPlayerInfo(file.GetMemory(), file.GetSize(), entryPath));
    folders.push_back(entry);
  }
}
