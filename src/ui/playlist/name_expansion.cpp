/*
 * Expands names one after another into a single Expansion: a remote list is fetched, a folder
 * scanned, and the rest tried as a playlist file. The helpers append to the shared entries, which
 * keeps the order of the names, and note sources that failed, were empty or were cut short.
 * TakesLong applies the same two tests as ExpandNames, so a new slow kind of name belongs in both.
 */
#include "ui/playlist/name_expansion.h"

#include <algorithm>

#include "ui/playlist/folder_scan.h"
#include "kit/location/location.h"
#include "ui/playlist/list_file.h"
#include "ui/playlist/remote_list.h"

namespace {

void AddFolder(const std::string& folder, FolderScanLimits& limits, const std::atomic<bool>* cancel,
               Expansion& expansion) {
  FolderScan scan = ScanFolder(folder, limits, cancel);
  // The limit is shared by the folders of one call: if the first gives 60000 of 100000 files,
  // 40000 remain for the next. The min keeps the unsigned count from wrapping.
  limits.mostFiles -= std::min(limits.mostFiles, scan.files.size());
  if (scan.cutShort) expansion.cutShort.push_back(folder);
  // A scan cut short before its first file does not show that the folder is empty.
  if (scan.files.empty() && !scan.cutShort) expansion.emptyFolders.push_back(folder);
  for (std::string& file : scan.files) expansion.entries.emplace_back(std::move(file));
}

void AddRemoteList(const std::string& url, const std::atomic<bool>* cancel, Expansion& expansion) {
  RemoteList list = ReadRemoteList(url, cancel);
  if (list.state != CUrlFetch::State::kDone) {
    // A fetch that ended after the user cancelled is not reported as a failed list.
    if (!cancel || !*cancel) expansion.failedLists.push_back({url, list.state, list.status});
    return;
  }
  if (list.entries.empty()) expansion.emptyLists.push_back(url);
  for (ListFileEntry& entry : list.entries) expansion.entries.push_back(std::move(entry));
  for (std::string& name : list.refused) expansion.refusedEntries.push_back(std::move(name));
}

bool IsSlow(const std::string& name) { return location::IsRemoteListUrl(name) || IsFolder(name); }

void AddName(const std::string& name, Expansion& expansion) {
  // Read reports no count, so comparing sizes shows whether the list added an entry.
  const std::size_t before = expansion.entries.size();
  const int result = list_file::Read(name, [&expansion](const ListFileEntry& entry) { expansion.entries.push_back(entry); });
  if (result == list_file::kNotAList || result == list_file::kUnreadable) {
    expansion.entries.emplace_back(name);
  } else if (expansion.entries.size() == before) {
    expansion.emptyLists.push_back(name);
  }
}

}  // namespace

bool TakesLong(const std::vector<std::string>& names) { return std::any_of(names.begin(), names.end(), IsSlow); }

Expansion ExpandNames(const std::vector<std::string>& names, const std::atomic<bool>* cancel) {
  Expansion expansion;
  FolderScanLimits limits;
  for (const std::string& name : names) {
    // Tested before IsFolder, so a list's URL is not looked up as a folder.
    if (location::IsRemoteListUrl(name))
      AddRemoteList(name, cancel, expansion);
    else if (IsFolder(name))
      AddFolder(name, limits, cancel, expansion);
    else
      AddName(name, expansion);
  }
  return expansion;
}
