// What a set of names adds to the playlist, in their order: a folder its
// playable files (folder_scan.h), a playlist file its entries (one that
// cannot be read, its own name), a playlist's URL the streams it names
// (remote_list.h; one that cannot be fetched, nothing), anything else
// itself. At most FolderScanLimits::mostFiles entries come from folders in
// all.
// Plain C++; any thread (ExpansionWorker runs it off the UI thread).
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "kit/graph/stream_status.h"
#include "kit/graph/url_fetch.h"
#include "ui/playlist/list_file_entry.h"

struct FailedList {
  std::string url;
  CUrlFetch::State state;  // kFailed (status says why) or kTooLarge
  StreamStatus status;
};

struct Expansion {
  std::vector<ListFileEntry> entries;
  std::vector<FailedList> failedLists;      // playlists from the network that could not be read
  std::vector<std::string> refusedEntries;  // local names in playlists from the network
  std::vector<std::string> emptyLists;    // playlist files that named no file that exists
  std::vector<std::string> emptyFolders;  // folders that hold no playable file
  std::vector<std::string> cutShort;      // folders of which only the first files came
};

// Whether any of the names takes long to read: a folder, a playlist's URL.
bool TakesLong(const std::vector<std::string>& names);

Expansion ExpandNames(const std::vector<std::string>& names, const std::atomic<bool>* cancel = nullptr);
