// CPlaylist: the one ordered list of files that the player plays one after
// the other, with the names added since the list view was last updated
// and the current entry. Playing is always done by sending
// command::kPlayCurrent to the main window, which opens and plays currentFile before the send
// returns.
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

  std::vector<std::string> entries;       // paths in play order
  std::vector<std::string> pendingNames;  // added since the last WM_PLAYLIST_SHOW_NEW
  std::string currentFile;                // what command::kPlayCurrent plays
  int currentIndex = 0;

  // 0 read, 1 not a list file, 2 stopped at an overlong line, -1 unreadable;
  // the entries found are added in file order.
  int ReadListFile(const std::string& path);
  // Called with a list file's name when reading it added no entry.
  void SetOnEmptyListFile(std::function<void(const std::string& path)> onEmpty) { onEmptyList_ = std::move(onEmpty); }
  void AddToPlaylist(const std::string& path);
  // Entries and pending names emptied; currentIndex back to 0.
  void Clear();
  // Appends the dropped files (a list file's entries, or the name itself
  // when it is no list or cannot be read); replace empties the list first.
  // Returns the first dropped name.
  std::string AddDroppedFiles(const DropFiles& drop, bool replace);
  // currentFile := entries[index], then command::kPlayCurrent to the main
  // window.
  void PlayEntry(int index);
  // The entry that follows the current one at the end of a track, of a
  // list of `count` entries: the next one; after the last, the first when
  // the list repeats; else -1.
  int FollowingIndex(int count, bool repeatList) const;
  // The entry that follows as a path ("" none), and the list moved on to
  // it (currentIndex and currentFile) without playing it: it began to play
  // without a gap after the current one.
  std::string FollowingEntry(bool repeatList) const;
  void FollowEntry(bool repeatList);
  // The command line's files become the playlist; the first one plays.
  void LoadCommandLine(const std::vector<std::string>& fileNames);
  // Writes the entries as a list file. 0 = written.
  int Save(const std::string& path) const;

  bool IsEmpty() const { return entries.empty(); }
  int Count() const { return static_cast<int>(entries.size()); }
  // Sends a message to the list window (nothing without one).
  void NotifyListWindow(UINT message, WPARAM wParam = 0);

 private:
  CWindow* mainWindow_ = nullptr;
  CWindow* listWindow_ = nullptr;
  std::function<void(const std::string&)> onEmptyList_;
};
