// CPlaylistDlgProc: the playlist window's message handling, one hook on the
// playlist window's chain. It keeps the list view in step with the
// playlist and turns the window's own commands into the main window's:
//
//   WM_PLAYLIST_SHOW_NEW, WM_PLAYLIST_CLEAR and WM_PLAYLIST_REBUILD show
//   the entries anew, WM_PLAYLIST_NEXT goes to the entry that follows at
//   the end of a track (wParam = repeat the list), WM_PLAYLIST_NOTHING
//   does nothing;
//   WM_COMMAND kOpen "開く" -> main kAddToPlaylist, kSavePlaylist "保存" ->
//   main kSavePlaylist, kPlay "再生" plays the first selected entry,
//   kPlayFocused (Enter) the focused one, kRemoveFromList "リストから削除"
//   removes the selected entries, kRemoveMissing those whose files are
//   gone (streams stay), kSortBy* and kReverseOrder sort the list.
//
// Every change keeps the playlist's current entry on its entry. Each
// message of its own returns 1. UI thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/window/win_hook.h"

class CPlaylist;
class CWindow;
class IPlaylistView;

class CPlaylistDlgProc : public CWinHook {
 public:
  // Files dropped onto the list, to go before the entry at row.
  using DropHandler = std::function<void(const std::vector<std::string>& names, int row)>;

  CPlaylistDlgProc(CPlaylist* playlist, IPlaylistView* view, CWindow* mainWindow);

  LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  // Events of the list view.
  void OnDoubleClick(int row);                                  // plays that row
  void OnDrop(const std::vector<std::string>& names, int row);  // adds the files there
  // The selected rows moved to go before the entry at row; they stay
  // selected.
  void MoveSelectedTo(int row);
  // Without one, drops are read here at once.
  void SetDropHandler(DropHandler handler) { onDrop_ = std::move(handler); }

 private:
  LRESULT OnCommand(int id);
  void NextEntry(bool repeatList);
  void Play(int row);
  void RemoveSelected();
  void RemoveMissing();
  void Reorder(const std::vector<int>& order);

  CPlaylist* playlist_;
  IPlaylistView* view_;
  CWindow* mainWindow_;
  DropHandler onDrop_;
};
