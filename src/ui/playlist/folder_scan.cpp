#include "ui/playlist/folder_scan.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <utility>

#include "kit/file/file.h"
#include "ui/playlist/media_extensions.h"
#include "ui/playlist/natural_order.h"

namespace {

using FolderId = std::pair<dev_t, ino_t>;

struct Listing {
  std::vector<std::string> files;
  std::vector<std::string> folders;
};

bool ByNaturalOrder(const std::string& a, const std::string& b) { return NaturalLess(a, b); }

std::string Join(const std::string& folder, const std::string& name) {
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The type of an entry, a link's target's; DT_UNKNOWN when it cannot be
// told. Only links and file systems that do not say need a stat.
unsigned char TypeOf(int folderFd, const dirent& entry) {
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return entry.d_type;
  struct stat info;
  if (fstatat(folderFd, entry.d_name, &info, 0) != 0) return DT_UNKNOWN;
  return S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
}

// The folder's visible entries (links followed), each kind in natural order.
Listing List(const std::string& folder) {
  Listing listing;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return listing;
  const int fd = dirfd(dir);
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.empty() || name[0] == '.') continue;
    const bool media = media_extensions::IsMediaFileName(name);
    if (entry->d_type == DT_REG && !media) continue;
    const unsigned char type = TypeOf(fd, *entry);
    if (type == DT_DIR)
      listing.folders.push_back(name);
    else if (type == DT_REG && media)
      listing.files.push_back(name);
  }
  closedir(dir);
  std::sort(listing.files.begin(), listing.files.end(), ByNaturalOrder);
  std::sort(listing.folders.begin(), listing.folders.end(), ByNaturalOrder);
  return listing;
}

class CScan {
 public:
  CScan(const FolderScanLimits& limits, const std::atomic<bool>* cancel) : limits_(limits), cancel_(cancel) {}

  void Read(const std::string& folder, int depth) {
    struct stat info;
    if (stat(folder.c_str(), &info) != 0 || !visited_.insert({info.st_dev, info.st_ino}).second) return;
    const Listing listing = List(folder);
    for (const std::string& name : listing.files) {
      if (Stopped()) return;
      result_.files.push_back(Join(folder, name));
    }
    for (const std::string& name : listing.folders) {
      if (depth >= limits_.deepest) {
        result_.cutShort = true;
        return;
      }
      if (Stopped()) return;
      Read(Join(folder, name), depth + 1);
    }
  }

  FolderScan Take() { return std::move(result_); }

 private:
  bool Stopped() {
    if (result_.files.size() >= limits_.mostFiles || (cancel_ && cancel_->load())) result_.cutShort = true;
    return result_.cutShort;
  }

  const FolderScanLimits& limits_;
  const std::atomic<bool>* cancel_;
  std::set<FolderId> visited_;
  FolderScan result_;
};

}  // namespace

bool IsFolder(const std::string& path) {
  struct stat info;
  return stat(CFile::MakeFullName(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

FolderScan ScanFolder(const std::string& folder, const FolderScanLimits& limits, const std::atomic<bool>* cancel) {
  std::string full = CFile::MakeFullName(folder);
  while (full.size() > 1 && full.back() == '/') full.pop_back();
  CScan scan(limits, cancel);
  scan.Read(full, 0);
  return scan.Take();
}
