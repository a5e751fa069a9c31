#include "ui/playlist.h"

#include <algorithm>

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

bool CPlaylist::SetCurrent(int index) {
  if (!Holds(index)) return false;
  currentIndex_ = index;
  currentFile = entries_[index];
  return true;
}

void CPlaylist::Insert(int index, const std::string& path) {
  if (index < 0 || index > Count()) return;
  entries_.insert(entries_.begin() + index, path);
  pendingNames.push_back(path);
  if (index <= currentIndex_ && Count() > 1) ++currentIndex_;
}

void CPlaylist::Remove(int index) {
  if (!Holds(index)) return;
  entries_.erase(entries_.begin() + index);
  if (index < currentIndex_) --currentIndex_;
  currentIndex_ = std::min(currentIndex_, std::max(Count() - 1, 0));
}

void CPlaylist::Move(int from, int to) {
  if (!Holds(from) || !Holds(to) || from == to) return;
  std::string moved = std::move(entries_[from]);
  entries_.erase(entries_.begin() + from);
  entries_.insert(entries_.begin() + to, std::move(moved));
  if (currentIndex_ == from)
    currentIndex_ = to;
  else if (from < currentIndex_ && currentIndex_ <= to)
    --currentIndex_;
  else if (to <= currentIndex_ && currentIndex_ < from)
    ++currentIndex_;
}

void CPlaylist::Clear() {
  entries_.clear();
  pendingNames.clear();
  currentIndex_ = 0;
}

std::string CPlaylist::AddDroppedFiles(const DropFiles& drop, bool replace) {
  pendingNames.clear();
  if (replace) {
    NotifyListWindow(WM_PLAYLIST_CLEAR);
    entries_.clear();
    currentIndex_ = 0;
  }
  for (const std::string& name : drop.names)
    if (ReadListFile(name) != playlist_file::kRead) AddToPlaylist(name);
  return drop.names.empty() ? std::string() : drop.names.front();
}

void CPlaylist::PlayEntry(int index) {
  if (!SetCurrent(index)) return;
  if (mainWindow_ != nullptr) mainWindow_->SendMessage(WM_COMMAND, command::kPlayCurrent);
}

int CPlaylist::FollowingIndex(int count, bool repeatList) const {
  if (count == 0) return -1;
  if (currentIndex_ + 1 < count) return currentIndex_ + 1;
  return repeatList ? 0 : -1;
}

std::string CPlaylist::FollowingEntry(bool repeatList) const {
  const int index = FollowingIndex(Count(), repeatList);
  return index >= 0 ? entries_[index] : std::string();
}

void CPlaylist::FollowEntry(bool repeatList) {
  SetCurrent(FollowingIndex(Count(), repeatList));
}

void CPlaylist::LoadCommandLine(const std::vector<std::string>& fileNames) {
  Clear();
  for (const std::string& name : fileNames)
    if (ReadListFile(name) != playlist_file::kRead) AddToPlaylist(name);
  NotifyListWindow(WM_PLAYLIST_CLEAR);
  NotifyListWindow(WM_PLAYLIST_SHOW_NEW);
  PlayEntry(0);
}

int CPlaylist::Save(const std::string& path) const { return playlist_file::Write(path, entries_); }

void CPlaylist::NotifyListWindow(UINT message, WPARAM wParam) {
  if (listWindow_ != nullptr) listWindow_->SendMessage(message, wParam);
}
