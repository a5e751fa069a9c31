/*
 * Walks a folder tree depth first and collects the full paths of its media files, each folder's
 * own files before those of its subfolders. CScan carries the result, the visited folders and the
 * limits through the recursion. Once a limit or a cancel marks the result as cut short, each level
 * returns at its next check, and what was found so far is still handed back.
 */
#include "ui/playlist/folder_scan.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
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
  // Keeps the root from doubling its slash: "/" and "music" give "/music", "/a" and "b" give
  // "/a/b". The folder must not be empty, as back() reads its last character.
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The folder's visible entries (links followed), each kind in natural
// order.
Listing List(const std::string& folder) {
  Listing listing;
  // Errors go here instead of being thrown: a folder that cannot be opened gives an empty listing,
  // and a failure midway ends the loop with the names found so far.
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, std::filesystem::directory_options::skip_permission_denied, error),
       end;
       !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    const bool media = media_extensions::IsMediaFileName(name);
    // The listing's own types: a link is followed by a stat, nothing else.
    std::error_code typeError;
    const bool link = it->is_symlink(typeError);
    // Drops other plain files early. A link goes on to the next test whatever its name, since it
    // may lead to a folder.
    if (!link && !media && !it->is_directory(typeError)) continue;
    if (it->is_directory(typeError))
      listing.folders.push_back(name);
    else if (media && it->is_regular_file(typeError))
      listing.files.push_back(name);
  }
  std::sort(listing.files.begin(), listing.files.end(), ByNaturalOrder);
  std::sort(listing.folders.begin(), listing.folders.end(), ByNaturalOrder);
  return listing;
}

class CScan {
 public:
  // Both limits and the cancel flag are kept by reference or pointer, so they must outlive the
  // scan.
  CScan(const FolderScanLimits& limits, const std::atomic<bool>* cancel) : limits_(limits), cancel_(cancel) {}

  void Read(const std::string& folder, int depth) {
    struct stat info;
    // Device and inode identify a folder whatever path led to it, so a link back to a parent ends
    // here instead of recursing forever. A folder reachable by two paths is read only the first
    // time.
    if (stat(folder.c_str(), &info) != 0 || !visited_.insert({info.st_dev, info.st_ino}).second) return;
    const Listing listing = List(folder);
    for (const std::string& name : listing.files) {
      if (Stopped()) return;
      result_.files.push_back(Join(folder, name));
    }
    for (const std::string& name : listing.folders) {
      // The starting folder has depth 0, so with deepest at 0 its files are listed and the first
      // subfolder marks the result as cut short.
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
    // Asked before each further file or folder, so a tree of exactly mostFiles files counts as
    // complete if nothing follows the last one. The mark is never taken back, which lets the whole
    // recursion unwind.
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
  // Made full first, then stripped of trailing slashes down to a lone "/", so that the joined
  // paths come out uniform: "/music//" is scanned as "/music".
  std::string full = CFile::MakeFullName(folder);
  while (full.size() > 1 && full.back() == '/') full.pop_back();
  CScan scan(limits, cancel);
  scan.Read(full, 0);
  return scan.Take();
}
