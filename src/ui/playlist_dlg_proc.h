// CPlaylistDlgProc: the playlist window's message handling, one hook on the
// playlist window's chain. It keeps the list view in step with the
// playlist and turns the window's own commands into the main window's:
//
//   WM_PLAYLIST_SHOW_NEW shows new entries, WM_PLAYLIST_CLEAR clears the
//   view, WM_PLAYLIST_NEXT goes to the next entry (wParam = repeat the
//   list), WM_PLAYLIST_NOTHING does nothing, WM_PLAYLIST_REBUILD rebuilds
//   the view from the entries;
//   WM_COMMAND kOpen "開く" -> main kAddToPlaylist, kSavePlaylist "保存" ->
//   main kSavePlaylist, kPlay "再生" plays the selected entry,
//   kRemoveFromList "リストから削除" removes the selected entries.
//
// Each message of its own returns 1. UI thread only.
#pragma once

#include "kit/window/win_hook.h"

class CPlaylist;
class CWindow;
class IPlaylistView;

class CPlaylistDlgProc : public CWinHook {
 public:
  CPlaylistDlgProc(CPlaylist* playlist, IPlaylistView* view, CWindow* mainWindow);

  LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  // Events of the list view.
  void OnDoubleClick();                // plays the selected entry
  void OnDrop(const DropFiles& drop);  // appends the dropped files

 private:
  LRESULT OnCommand(int id);
  void ShowNewEntries();
  void NextEntry(bool repeatList);
  void Rebuild();
  void PlaySelected();
  void RemoveSelected();

  CPlaylist* playlist_;
  IPlaylistView* view_;
  CWindow* mainWindow_;
};
