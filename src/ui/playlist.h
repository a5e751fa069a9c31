// CPlaylist: the one ordered list of files that the player plays one after
// the other, its current entry, what is known of each file (titles and
// lengths from lists and tags), and the order in which entries follow one
// another. Playing is always done by sending command::kPlayCurrent to the
// main window, which opens and plays currentFile before the send returns.
//
// The list owns its current index and keeps it on an entry (0 when the
// list is empty) through every insert, removal, move, reorder and clear:
// it stays with its entry when others come or go before it, and when the
// current entry itself goes it names the entry that took its place (the
// last one when it was the last), so the next entry is the one after that.
//
// Which entry follows the current one is one rule (FollowingIndex), shared
// by the end of a track, Next and whatever prepares the next track ahead:
// in list order the next entry, after the last the first when the list
// repeats; shuffled, the shuffled order (ui/playlist/shuffle_order.h),
// a new round when the list repeats. Turning shuffle off goes on in list
// order from the current entry.
//
// Every entry has an id of its own for as long as it is in the list (the
// desktop's track list names entries by it); Revision changes with every
// change of the entries or their order.
//
// Plain C++; the list view is reached only through the playlist window's
// messages. UI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kit/window/messages.h"
#include "ui/playlist/entry_info.h"
#include "ui/playlist/name_expansion.h"
#include "ui/playlist/shuffle_order.h"

class CWindow;

class CPlaylist {
 public:
  CPlaylist() = default;
  // A shuffled order from this seed (tests repeat it).
  explicit CPlaylist(std::uint32_t shuffleSeed) : shuffle_(shuffleSeed) {}

  // mainWindow receives command::kPlayCurrent, listWindow the WM_PLAYLIST_*
  // messages.
  void SetWindows(CWindow* mainWindow, CWindow* listWindow);

  std::string currentFile;  // what command::kPlayCurrent plays

  const std::vector<std::string>& Entries() const { return entries_; }  // paths in play order
  int CurrentIndex() const { return currentIndex_; }
  // The entry at index becomes the current one and currentFile; false (and
  // nothing changes) for an index outside the list. Shuffled, it counts as
  // played now.
  bool SetCurrent(int index);

  // What is known of the entries' files.
  CEntryInfo& Info() { return info_; }
  const CEntryInfo& Info() const { return info_; }
  std::string DisplayTitle(int index) const { return Holds(index) ? info_.DisplayTitle(entries_[index]) : ""; }
  int LengthMs(int index) const { return Holds(index) ? info_.LengthMs(entries_[index]) : -1; }
  std::uint64_t IdAt(int index) const { return Holds(index) ? ids_[index] : 0; }
  int IndexOfId(std::uint64_t id) const;
  unsigned Revision() const { return revision_; }

  // 0 read, 1 not a list file, 2 stopped at an overlong line, -1 unreadable;
  // the entries found are added in file order with what the list says of
  // them.
  int ReadListFile(const std::string& path);
  // Called with a list file's name when reading it added no entry.
  void SetOnEmptyListFile(std::function<void(const std::string& path)> onEmpty) { onEmptyList_ = std::move(onEmpty); }
  // Appends path to the entries.
  void AddToPlaylist(const std::string& path) { Insert(Count(), path); }
  // path before the entry at index (at the end for Count()); an index
  // outside 0..Count() inserts nothing.
  void Insert(int index, const std::string& path);
  // The expanded names before the entry at index, with what their lists
  // say; each list that named nothing is told to the empty-list callback.
  // Returns how many entries came.
  int InsertExpansion(int index, const Expansion& expansion);
  // Removes the entry at index; nothing outside the list.
  void Remove(int index);
  // The entry at from moves to index to, the others closing up; nothing
  // when either lies outside the list.
  void Move(int from, int to);
  // The entries in a new order: order[i] is the old index of the entry that
  // comes i-th (each index once; anything else changes nothing).
  void Reorder(const std::vector<int>& order);
  // Entries emptied; the current index back to 0.
  void Clear();
  // The entry at index becomes current, then command::kPlayCurrent to the
  // main window; nothing for an index outside the list.
  void PlayEntry(int index);
  // Writes the entries, with their titles and lengths, as a list file of
  // path's format. 0 = written.
  int Save(const std::string& path) const;

  // The playing order.
  void SetShuffle(bool on);
  bool IsShuffled() const { return shuffled_; }
  // The entry that follows the current one, and the one before it (the
  // last one when the list repeats, in list order; what played before,
  // shuffled); -1 when none does.
  int FollowingIndex(bool repeat) const;
  int PrecedingIndex(bool repeat) const;
  // The path of the entry that follows ("" none), which the player may
  // prepare ahead to play it without a gap.
  std::string FollowingEntry(bool repeat) const;
  // Makes that entry current (without playing it: the caller plays it, or
  // it began to play without a gap); false (nothing changes) when there is
  // none.
  bool Advance(bool repeat);
  bool StepBack(bool repeat);

  bool IsEmpty() const { return entries_.empty(); }
  int Count() const { return static_cast<int>(entries_.size()); }
  // Sends a message to the list window (nothing without one).
  void NotifyListWindow(UINT message, WPARAM wParam = 0);

 private:
  bool Holds(int index) const { return index >= 0 && index < Count(); }
  void MoveCurrentTo(int index);
  // The shuffled order follows a change of the list: newIndexOfOld as
  // CShuffleOrder::Remap takes it.
  void Changed(const std::vector<int>& newIndexOfOld);

  std::vector<std::string> entries_;
  std::vector<std::uint64_t> ids_;  // in step with entries_
  std::uint64_t nextId_ = 1;
  int currentIndex_ = 0;
  unsigned revision_ = 0;
  CEntryInfo info_;
  CShuffleOrder shuffle_;
  bool shuffled_ = false;
  CWindow* mainWindow_ = nullptr;
  CWindow* listWindow_ = nullptr;
  std::function<void(const std::string&)> onEmptyList_;
};
