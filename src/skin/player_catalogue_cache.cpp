#include "skin/player_catalogue_cache.h"

#include "kit/file/dir.h"
#include "kit/file/file.h"

// Everything a scan reads lies in a root's listing (player folders,
// classic skin files, the archives beside folders) or directly inside a
// listed folder (its layout.txt).
CPlayerCatalogue::Stamps CPlayerCatalogue::StampsOf(const std::vector<std::string>& roots) {
  Stamps stamps;
  for (const std::string& root : roots) {
    stamps.emplace_back(root, FileStamp::Of(root));
    std::vector<std::string> entries;
    if (CDir::List(root, entries) != 0) continue;
    for (const std::string& entry : entries) {
      const std::string path = root + "/" + entry;
      const FileStamp stamp = FileStamp::Of(path);
      stamps.emplace_back(path, stamp);
      if (!stamp.IsFolder()) continue;
      const std::string layout = CFile::MakeFullName(path + "/layout.txt");
      stamps.emplace_back(layout, FileStamp::Of(layout));
    }
  }
  return stamps;
}

void CPlayerCatalogue::Scan(const std::vector<std::string>& roots, std::vector<PlayerInfo>& infos,
                            std::vector<std::string>& folders) {
  // Stamped before the scan: a change made while it runs shows next time.
  Stamps stamps = StampsOf(roots);
  if (!scanned_ || stamps != stamps_) {
    ScanPlayerCatalogue(roots, infos_, folders_);
    stamps_ = std::move(stamps);
    scanned_ = true;
  }
  infos = infos_;
  folders = folders_;
}
