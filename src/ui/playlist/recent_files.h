// CRecentFiles: the files, folders, playlists and streams the user opened last,
// most recent first, at most kMost of them, kept in the file
// kRecentFilesName beside the settings (kept_list_file.h). Opening one
// again moves it to the front. Plain C++; UI thread.
#pragma once

#include <string>
#include <vector>

#include "ui/playlist/kept_list_file.h"

inline constexpr char kRecentFilesName[] = "recent-files.m3u";

class CRecentFiles {
 public:
  static constexpr std::size_t kMost = 10;

  enum class Kind { kFile, kFolder, kPlaylist, kStream, kMissing };

  // Full paths (a stream's URL as it is): the same file opened by two
  // names is one item.
  void Add(const std::string& path);
  void Clear() { items_.clear(); }
  const std::vector<std::string>& Items() const { return items_; }

  // Reads the kept items (none when the file is absent or set aside).
  void Load(const std::string& file);
  // 0 when written.
  int Save(const std::string& file) const;
  // What Save writes, for a writer of its own.
  std::string Text() const;

  // What a path names now: a folder, a playlist file, another file, a
  // stream, or nothing any more (shown greyed).
  static Kind KindOf(const std::string& path);

 private:
  KeptList List() const;

  std::vector<std::string> items_;
};
