// CPlaylistDlgProc: the playlist window's message handling, one hook on the
// playlist window's chain. It keeps the list view in step with the
// playlist and turns the window's own commands into the main window's:
//
//   1224 show new entries   1225 clear the view   1226 next entry (wParam =
//   repeat the list)   1227 nothing   1228 rebuild the view from entries
//   WM_COMMAND 10203 "開く" -> main 10205, 10204 "保存" -> main 10204,
//   10201 "再生" plays the selected entry, 1211 "リストから削除" removes the
//   selected entries.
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
