/*
 * Keeps a short list of opened paths and URLs, newest first and without repeats as Add builds it.
 * Load and Save pass it through the kept-list file under one shared kind, as entries that hold a
 * path alone. KindOf stands apart from the list and asks the file system afresh on each call.
 */
#include "ui/playlist/recent_files.h"

#include <algorithm>
#include <filesystem>

#include "kit/file/file.h"
#include "kit/location/location.h"
#include "ui/playlist/media_extensions.h"

namespace {

constexpr KeptListKind kKind{"recent-files", 1};

}  // namespace

void CRecentFiles::Add(const std::string& path) {
  const std::string full = location::IsUrl(path) ? path : CFile::MakeFullName(path);
  // Erasing before inserting makes a reopened item move to the front instead of appearing twice. A
  // list of ten stays at ten then, while a new path makes eleven and the resize drops the oldest.
  items_.erase(std::remove(items_.begin(), items_.end(), full), items_.end());
  items_.insert(items_.begin(), full);
  if (items_.size() > kMost) items_.resize(kMost);
}

void CRecentFiles::Load(const std::string& file) {
  items_.clear();
  ReadKeptList(file, kKind, [this](const KeptList& list) {
    for (const ListFileEntry& entry : list.entries)
      if (items_.size() < kMost) items_.push_back(entry.path);
    return std::string();
  });
}

KeptList CRecentFiles::List() const {
  KeptList list;
  for (const std::string& item : items_) list.entries.push_back(ListFileEntry{item});
  return list;
}

std::string CRecentFiles::Text() const { return KeptListText(kKind, List()); }

int CRecentFiles::Save(const std::string& file) const { return WriteKeptList(file, kKind, List()); }

CRecentFiles::Kind CRecentFiles::KindOf(const std::string& path) {
  if (location::IsUrl(path)) return Kind::kStream;
  std::error_code error;
  // The error_code form does not throw. A status that cannot be read counts as not existing and
  // ends as kMissing.
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (std::filesystem::is_directory(status)) return Kind::kFolder;
  if (!std::filesystem::exists(status)) return Kind::kMissing;
  return media_extensions::IsListFileName(path) ? Kind::kPlaylist : Kind::kFile;
}
