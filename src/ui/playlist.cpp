/*
 * Keeps paths and ids in two parallel vectors and routes each change of them through Changed,
 * which raises the revision and lets the shuffled order follow. Single paths, expanded names and
 * list files all enter through InsertExpansion, and Move is a special case of Reorder. Changes
 * made while shuffled first work out where each old index ends up, because the shuffled order
 * stores positions that would otherwise go stale. Stepping asks either the list order or the
 * shuffled order for an index, then makes that entry current; only PlayEntry also sends the play
 * command.
 */
#include "ui/playlist.h"

#include <algorithm>
#include <numeric>

#include "kit/window/commands.h"
#include "kit/window/window.h"
#include "ui/playlist/list_file.h"

void CPlaylist::SetWindows(CWindow* mainWindow, CWindow* listWindow) {
  mainWindow_ = mainWindow;
  listWindow_ = listWindow;
}

int CPlaylist::IndexOfId(std::uint64_t id) const {
  const auto found = std::find(ids_.begin(), ids_.end(), id);
  return found == ids_.end() ? -1 : static_cast<int>(found - ids_.begin());
}

int CPlaylist::ReadListFile(const std::string& path) {
  Expansion found;
  const int result = list_file::Read(path, [&found](const ListFileEntry& entry) { found.entries.push_back(entry); });
  // A list stopped at an overlong line still counts as read, so it is reported as empty only if no
  // entry came before that line. Any entries found are inserted whatever the result.
  const bool read = result == list_file::kRead || result == list_file::kLineTooLong;
  if (read && found.entries.empty()) found.emptyLists.push_back(path);
  InsertExpansion(Count(), found);
  return result;
}

bool CPlaylist::SetCurrent(int index) {
  if (!Holds(index)) return false;
  MoveCurrentTo(index);
  // The shuffled order is told only here, where the caller picked the entry. Advance and StepBack
  // use MoveCurrentTo directly, since the shuffled order has already stepped by then.
  if (shuffled_) shuffle_.PlayOutOfTurn(index);
  return true;
}

void CPlaylist::MoveCurrentTo(int index) {
  currentIndex_ = index;
  // A copy, not a reference: removing or clearing entries leaves currentFile as it was until
  // another entry is made current.
  currentFile = entries_[index];
}

void CPlaylist::Insert(int index, const std::string& path) {
  Expansion one;
  one.entries.emplace_back(path);
  InsertExpansion(index, one);
}

int CPlaylist::InsertExpansion(int index, const Expansion& expansion) {
  // The callbacks run before the list is touched, and even when nothing is inserted below.
  for (const std::string& list : expansion.emptyLists)
    if (onEmptyList_) onEmptyList_(list);
  const int count = static_cast<int>(expansion.entries.size());
  if (index < 0 || index > Count() || count == 0) return 0;
  const bool hadEntries = !IsEmpty();
  std::vector<std::string> paths;
  std::vector<std::uint64_t> ids;
  for (const ListFileEntry& entry : expansion.entries) {
    info_.FromList(entry.path, entry.title, entry.lengthMs);
    paths.push_back(entry.path);
    ids.push_back(nextId_++);
  }
  std::vector<int> newIndexOfOld;
  if (shuffled_) {
    newIndexOfOld.resize(entries_.size());
    // Built while Count() is still the old count. Inserting 2 entries at index 1 of 3 maps the old
    // 0, 1, 2 to 0, 3, 4.
    for (int i = 0; i < Count(); ++i) newIndexOfOld[i] = i < index ? i : i + count;
  }
  entries_.insert(entries_.begin() + index, paths.begin(), paths.end());
  ids_.insert(ids_.begin() + index, ids.begin(), ids.end());
  // In an empty list the current index is 0 without naming an entry. Without hadEntries, adding 3
  // files there would move it to 3, past the end.
  if (hadEntries && index <= currentIndex_) currentIndex_ += count;
  Changed(newIndexOfOld);
  return count;
}

void CPlaylist::Remove(int index) {
  if (!Holds(index)) return;
  std::vector<int> newIndexOfOld;
  // -1 marks the entry that goes: removing index 1 of 3 gives 0, -1, 1.
  if (shuffled_)
    for (int i = 0; i < Count(); ++i) newIndexOfOld.push_back(i < index ? i : i == index ? -1 : i - 1);
  entries_.erase(entries_.begin() + index);
  ids_.erase(ids_.begin() + index);
  if (index < currentIndex_) --currentIndex_;
  // Matters when the current entry was the last: removing index 2 of 3 while it is current gives
  // 1. The inner max keeps the result at 0, not -1, once the list is empty.
  currentIndex_ = std::min(currentIndex_, std::max(Count() - 1, 0));
  Changed(newIndexOfOld);
}

void CPlaylist::Move(int from, int to) {
  if (!Holds(from) || !Holds(to) || from == to) return;
  std::vector<int> order(entries_.size());
  std::iota(order.begin(), order.end(), 0);
  order.erase(order.begin() + from);
  // The position counts in the list already shortened, so the entry ends exactly at to: moving 0
  // to 2 among 4 gives the order 1, 2, 0, 3.
  order.insert(order.begin() + to, from);
  Reorder(order);
}

void CPlaylist::Reorder(const std::vector<int>& order) {
  if (order.size() != entries_.size()) return;
  // Inverts order and checks it in the same pass; -1 means not yet seen, so a repeated index is
  // caught. Nothing is moved out of entries_ until the whole order has passed.
  std::vector<int> newIndexOfOld(order.size(), -1);
  for (int i = 0; i < static_cast<int>(order.size()); ++i) {
    if (order[i] < 0 || order[i] >= Count() || newIndexOfOld[order[i]] >= 0) return;
    newIndexOfOld[order[i]] = i;
  }
  std::vector<std::string> entries;
  std::vector<std::uint64_t> ids;
  for (const int old : order) {
    entries.push_back(std::move(entries_[old]));
    ids.push_back(ids_[old]);
  }
  entries_ = std::move(entries);
  ids_ = std::move(ids);
  // The current entry keeps its identity, not its position. An empty list has no element 0 to look
  // up.
  if (!IsEmpty()) currentIndex_ = newIndexOfOld[currentIndex_];
  Changed(shuffled_ ? newIndexOfOld : std::vector<int>());
}

void CPlaylist::Clear() {
  entries_.clear();
  ids_.clear();
  currentIndex_ = 0;
  Changed({});
}

void CPlaylist::Changed(const std::vector<int>& newIndexOfOld) {
  ++revision_;
  // The mapping is read only when shuffled, which is why callers may pass an empty one otherwise.
  if (shuffled_) shuffle_.Remap(newIndexOfOld, Count());
}

void CPlaylist::PlayEntry(int index) {
  if (!SetCurrent(index)) return;
  if (mainWindow_ != nullptr) mainWindow_->SendMessage(WM_COMMAND, command::kPlayCurrent);
}

int CPlaylist::Save(const std::string& path) const {
  std::vector<ListFileEntry> listed;
  for (const std::string& entry : entries_) listed.emplace_back(entry, info_.ListTitle(entry), info_.LengthMs(entry));
  return list_file::Write(path, listed);
}

void CPlaylist::SetShuffle(bool on) {
  // Starts an order only on the change from off to on, so setting it on twice keeps the round in
  // progress.
  if (on && !shuffled_) shuffle_.Start(Count(), IsEmpty() ? -1 : currentIndex_);
  shuffled_ = on;
}

int CPlaylist::FollowingIndex(bool repeat) const {
  if (IsEmpty()) return -1;
  if (shuffled_) return shuffle_.PeekNext(repeat);
  if (currentIndex_ + 1 < Count()) return currentIndex_ + 1;
  return repeat ? 0 : -1;
}

int CPlaylist::PrecedingIndex(bool repeat) const {
  if (IsEmpty()) return -1;
  // Shuffled, repeat makes no difference going back.
  if (shuffled_) return shuffle_.PeekPrevious();
  if (currentIndex_ > 0) return currentIndex_ - 1;
  return repeat ? Count() - 1 : -1;
}

std::string CPlaylist::FollowingEntry(bool repeat) const {
  const int index = FollowingIndex(repeat);
  return Holds(index) ? entries_[index] : std::string();
}

bool CPlaylist::Advance(bool repeat) {
  // FollowingIndex only peeks, so the shuffled order has to be stepped itself here. A -1 from
  // either fails Holds and leaves the current entry alone.
  const int next = shuffled_ ? shuffle_.Advance(repeat) : FollowingIndex(repeat);
  if (!Holds(next)) return false;
  MoveCurrentTo(next);
  return true;
}

bool CPlaylist::StepBack(bool repeat) {
  const int before = shuffled_ ? shuffle_.StepBack() : PrecedingIndex(repeat);
  if (!Holds(before)) return false;
  MoveCurrentTo(before);
  return true;
}

void CPlaylist::NotifyListWindow(UINT message, WPARAM wParam) {
  if (listWindow_ != nullptr) listWindow_->SendMessage(message, wParam);
}
