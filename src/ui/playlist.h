// CPlaylist: the one ordered list of files that the player plays one after
// the other, with the names added since the list view was last updated
// and the current entry. Playing is always done by sending
// command::kPlayCurrent to the main window, which opens and plays
// currentFile before the send returns.
//
// The list owns its current index and keeps it on an entry (0 when the
// list is empty) through every insert, removal, move and clear: it stays
// with its entry when others come or go before it, and when the current
// entry itself goes it names the entry that took its place (the last one
// when it was the last), so the next entry is the one after that.
//
// Plain C++; the list view is reached only through the playlist window's
// messages. UI thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/window/messages.h"

class CWindow;

class CPlaylist {
 public:
  // mainWindow receives command::kPlayCurrent, listWindow the WM_PLAYLIST_*
  // messages.
  void SetWindows(CWindow* mainWindow, CWindow* listWindow);

  std::vector<std::string> pendingNames;  // added since the last WM_PLAYLIST_SHOW_NEW
  std::string currentFile;                // what command::kPlayCurrent plays

  const std::vector<std::string>& Entries() const { return entries_; }  // paths in play order
  int CurrentIndex() const { return currentIndex_; }
  // The entry at index becomes the current one and currentFile; false (and
  // nothing changes) for an index outside the list.
  bool SetCurrent(int index);

  // 0 read, 1 not a list file, 2 stopped at an overlong line, -1 unreadable;
  // the entries found are added in file order.
  int ReadListFile(const std::string& path);
  // Called with a list file's name when reading it added no entry.
  void SetOnEmptyListFile(std::function<void(const std::string& path)> onEmpty) { onEmptyList_ = std::move(onEmpty); }
  // Appends path to the entries and to the pending names.
  void AddToPlaylist(const std::string& path) { Insert(Count(), path); }
  // path before the entry at index (at the end for Count()); an index
  // outside 0..Count() inserts nothing.
  void Insert(int index, const std::string& path);
  // Removes the entry at index; nothing outside the list.
  void Remove(int index);
  // The entry at from moves to index to, the others closing up; nothing
  // when either lies outside the list.
  void Move(int from, int to);
  // Entries and pending names emptied; the current index back to 0.
  void Clear();
  // Appends the dropped files (a list file's entries, or the name itself
  // when it is no list or cannot be read); replace empties the list first.
  // Returns the first dropped name.
  std::string AddDroppedFiles(const DropFiles& drop, bool replace);
  // The entry at index becomes current, then command::kPlayCurrent to the
  // main window; nothing for an index outside the list.
  void PlayEntry(int index);
  // The entry that follows the current one at the end of a track, of a
  // list of `count` entries: the next one; after the last, the first when
  // the list repeats; else -1.
  int FollowingIndex(int count, bool repeatList) const;
  // The entry that follows as a path ("" none), and the list moved on to
  // it (the current entry and currentFile) without playing it: it began to play
  // without a gap after the current one.
  std::string FollowingEntry(bool repeatList) const;
  void FollowEntry(bool repeatList);
  // The command line's files become the playlist; the first one plays.
  void LoadCommandLine(const std::vector<std::string>& fileNames);
  // Writes the entries as a list file. 0 = written.
  int Save(const std::string& path) const;

  bool IsEmpty() const { return entries_.empty(); }
  int Count() const { return static_cast<int>(entries_.size()); }
  // Sends a message to the list window (nothing without one).
  void NotifyListWindow(UINT message, WPARAM wParam = 0);

 private:
  bool Holds(int index) const { return index >= 0 && index < Count(); }

  std::vector<std::string> entries_;
  int currentIndex_ = 0;
  CWindow* mainWindow_ = nullptr;
  CWindow* listWindow_ = nullptr;
  std::function<void(const std::string&)> onEmptyList_;
};
