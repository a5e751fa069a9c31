// What a set of names adds to the playlist, in their order: a folder its
// playable files (folder_scan.h), a playlist file its entries (one that
// cannot be read, its own name), anything else itself. At most
// FolderScanLimits::mostFiles entries come from folders in all.
// Plain C++; any thread (ExpansionWorker runs it off the UI thread).
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "ui/playlist/list_file_entry.h"

struct Expansion {
  std::vector<ListFileEntry> entries;
  std::vector<std::string> emptyLists;    // playlist files that named no file that exists
  std::vector<std::string> emptyFolders;  // folders that hold no playable file
  std::vector<std::string> cutShort;      // folders of which only the first files came
};

// Whether any of the names is a folder (whose reading may take long).
bool HoldsFolder(const std::vector<std::string>& names);

Expansion ExpandNames(const std::vector<std::string>& names, const std::atomic<bool>* cancel = nullptr);
