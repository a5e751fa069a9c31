// CPlayerCatalogue: the catalogue of installed players (player_catalogue.h)
// kept between right-clicks. The player menu asks for it every time it
// opens; the layouts are read again only when the player folders changed
// since the last scan: an entry added, removed or renamed, an entry, a
// layout or an archive beside a folder written or its permissions
// changed. Finding that out costs a listing of each folder and a stat or
// two per entry, whatever the files hold.
// UI thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kit/file/file_stamp.h"
#include "skin/player_catalogue.h"

class CPlayerCatalogue {
 public:
  // Both lists, as ScanPlayerCatalogue makes them.
  void Scan(const std::vector<std::string>& roots, std::vector<PlayerInfo>& infos,
            std::vector<std::string>& folders);

 private:
  using Stamps = std::vector<std::pair<std::string, FileStamp>>;
  static Stamps StampsOf(const std::vector<std::string>& roots);

  bool scanned_ = false;
  Stamps stamps_;
  std::vector<PlayerInfo> infos_;
  std::vector<std::string> folders_;
};
