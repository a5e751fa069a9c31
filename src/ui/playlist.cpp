#include "ui/playlist.h"

#include "kit/window/commands.h"
#include "kit/window/window.h"
#include "ui/playlist_file.h"

void CPlaylist::SetWindows(CWindow* mainWindow, CWindow* listWindow) {
  mainWindow_ = mainWindow;
  listWindow_ = listWindow;
}

int CPlaylist::ReadListFile(const std::string& path) {
  int added = 0;
  const int result = playlist_file::Read(path, [this, &added](const std::string& entry) {
    AddToPlaylist(entry);
    ++added;
  });
  const bool read = result == playlist_file::kRead || result == playlist_file::kLineTooLong;
  if (read && added == 0 && onEmptyList_) onEmptyList_(path);
  return result;
}

void CPlaylist::AddToPlaylist(const std::string& path) {
  entries.push_back(path);
  pendingNames.push_back(path);
}

void CPlaylist::Clear() {
  entries.clear();
  pendingNames.clear();
  currentIndex = 0;
}

std::string CPlaylist::AddDroppedFiles(const DropFiles& drop, bool replace) {
  pendingNames.clear();
  if (replace) {
    NotifyListWindow(WM_PLAYLIST_CLEAR);
    entries.clear();
  }
  for (const std::string& name : drop.names)
    if (ReadListFile(name) != playlist_file::kRead) AddToPlaylist(name);
  return drop.names.empty() ? std::string() : drop.names.front();
}

void CPlaylist::PlayEntry(int index) {
  // An index outside the list has nothing to play.
  if (index < 0 || index >= Count()) return;
  currentFile = entries[index];
  if (mainWindow_ != nullptr) mainWindow_->SendMessage(WM_COMMAND, command::kPlayCurrent);
}

int CPlaylist::FollowingIndex(int count, bool repeatList) const {
  if (count == 0) return -1;
  if (currentIndex + 1 < count) return currentIndex + 1;
  return repeatList ? 0 : -1;
}

std::string CPlaylist::FollowingEntry(bool repeatList) const {
  const int index = FollowingIndex(Count(), repeatList);
  return index >= 0 ? entries[index] : std::string();
}

void CPlaylist::FollowEntry(bool repeatList) {
  const int index = FollowingIndex(Count(), repeatList);
  if (index < 0) return;
  currentIndex = index;
  currentFile = entries[index];
}

void CPlaylist::LoadCommandLine(const std::vector<std::string>& fileNames) {
  pendingNames.clear();
  entries.clear();
  for (const std::string& name : fileNames)
    if (ReadListFile(name) != playlist_file::kRead) AddToPlaylist(name);
  NotifyListWindow(WM_PLAYLIST_CLEAR);
  NotifyListWindow(WM_PLAYLIST_SHOW_NEW);
  currentIndex = 0;
  if (!IsEmpty()) PlayEntry(0);
}

int CPlaylist::Save(const std::string& path) const { return playlist_file::Write(path, entries); }

void CPlaylist::NotifyListWindow(UINT message, WPARAM wParam) {
  if (listWindow_ != nullptr) listWindow_->SendMessage(message, wParam);
}
