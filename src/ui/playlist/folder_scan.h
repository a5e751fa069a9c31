// The playable files in a folder and its subfolders: the media files of
// the open dialog's "Media files" (playlists inside are not read), in
// natural order, a folder's own files before its subfolders ("track2"
// before "track10"; "CD1/" before "CD2/"). Hidden files and folders (a
// name starting with '.') are passed over; a link to a folder is followed
// unless it leads back to a folder already read, so loops end. The limits
// bound what a huge or deep tree costs.
// Plain C++; any thread (a worker reads big trees, see folder_reader.h).
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

struct FolderScanLimits {
  std::size_t mostFiles = 100000;
  int deepest = 32;  // levels of subfolders below the folder
};

struct FolderScan {
  std::vector<std::string> files;  // full paths
  bool cutShort = false;           // a limit was reached; files holds the first ones
};

// Whether the name is a folder (a link to one included).
bool IsFolder(const std::string& path);

// The files of folder (a name as the file layer resolves it). A set
// cancel flag ends the scan early (cutShort).
FolderScan ScanFolder(const std::string& folder, const FolderScanLimits& limits = {},
                      const std::atomic<bool>* cancel = nullptr);
