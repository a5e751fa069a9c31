// The player's own list files beside its settings (the kept playlist, the
// recent files). Each is an extended M3U file whose second line says what
// it holds and in which version ("#BRAMBLE:kept-playlist 1"), followed by
// values of its own ("#BRAMBLE-CURRENT:3") and the entries, each with its
// "#EXTINF" line; a program that reads M3U sees the entries. Unlike
// playlist files, entries are kept as they are, whether their files exist
// or not; lengths are kept in whole seconds.
//
// The file is replaced atomically. One that is damaged, of another kind or
// of a newer version is set aside (renamed to its name + ".unreadable")
// with a line in the error log, so it never stops the player from starting
// and the next save does not overwrite what a user may want back.
// Plain C++; UI thread (one writer).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/playlist/list_file_entry.h"

struct KeptList {
  std::vector<std::pair<std::string, std::string>> values;  // names in upper case, one-line values
  std::vector<ListFileEntry> entries;

  // The value of that name; empty when the list has none.
  std::string Value(const std::string& name) const;
};

struct KeptListKind {
  const char* name;  // "kept-playlist"
  int version;       // what this program writes; newer files are set aside
};

enum class KeptFileState { kRead, kAbsent, kSetAside };

// Takes what a file of that kind holds; empty when it fits, else what is
// wrong with it (the file is then set aside).
using KeptListCheck = std::function<std::string(const KeptList& list)>;

KeptFileState ReadKeptList(const std::string& path, const KeptListKind& kind, const KeptListCheck& check);

// What WriteKeptList writes, for a writer of its own (kit/file/
// background_writer.h).
std::string KeptListText(const KeptListKind& kind, const KeptList& list);
// 0 when written; the old file stays whole when writing fails.
int WriteKeptList(const std::string& path, const KeptListKind& kind, const KeptList& list);

// The name a set-aside file gets.
std::string SetAsideName(const std::string& path);
