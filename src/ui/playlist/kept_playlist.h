// The playlist as the player keeps it between runs, in the file
// kKeptPlaylistName beside the settings (kept_list_file.h): the entries
// with what lists said of them, the current entry, the position in it and
// the selection. Plain C++; UI thread.
#pragma once

#include <string>
#include <vector>

#include "ui/playlist/kept_list_file.h"
#include "ui/playlist/list_file_entry.h"

inline constexpr char kKeptPlaylistName[] = "kept-playlist.m3u";

struct KeptPlaylist {
  std::vector<ListFileEntry> entries;
  int current = 0;             // the current entry; 0 in an empty list
  int positionMs = 0;          // where playback was in it
  std::vector<int> selection;  // the selected entries, ascending

  bool operator==(const KeptPlaylist&) const = default;
};

// What KeepPlaylist wrote; kept stays empty unless kRead. A file whose
// current entry, position or selection do not fit its entries is damaged.
KeptFileState RestorePlaylist(const std::string& path, KeptPlaylist& kept);

// What KeepPlaylist writes, for a writer of its own.
std::string KeptPlaylistText(const KeptPlaylist& kept);
// 0 when written (the old file stays whole when writing fails).
int KeepPlaylist(const std::string& path, const KeptPlaylist& kept);
