#include "ui/playlist_dlg_proc.h"

#include "kit/window/commands.h"
#include "kit/window/window.h"
#include "ui/playlist.h"
#include "ui/playlist_view.h"

CPlaylistDlgProc::CPlaylistDlgProc(CPlaylist* playlist, IPlaylistView* view, CWindow* mainWindow)
    : playlist_(playlist), view_(view), mainWindow_(mainWindow) {}

LRESULT CPlaylistDlgProc::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PLAYLIST_SHOW_NEW:
      ShowNewEntries();
      return 1;
    case WM_PLAYLIST_CLEAR:
      view_->DeleteAllItems();
      return 1;
    case WM_PLAYLIST_NEXT:
      NextEntry(wParam != 0);
      return 1;
    case WM_PLAYLIST_NOTHING:
      return 1;
    case WM_PLAYLIST_REBUILD:
      Rebuild();
      return 1;
    case WM_COMMAND:
      return OnCommand(LOWORD(wParam));
    default:
      return 0;
  }
}

LRESULT CPlaylistDlgProc::OnCommand(int id) {
  switch (id) {
    case command::kOpen:
      mainWindow_->SendMessage(WM_COMMAND, command::kAddToPlaylist);
      return 1;
    case command::kSavePlaylist:
      mainWindow_->SendMessage(WM_COMMAND, command::kSavePlaylist);
      return 1;
    case command::kPlay:
      PlaySelected();
      return 1;
    case command::kRemoveFromList:
      RemoveSelected();
      return 1;
    default:
      return 0;
  }
}

void CPlaylistDlgProc::OnDoubleClick() { PlaySelected(); }

void CPlaylistDlgProc::OnDrop(const DropFiles& drop) {
  playlist_->AddDroppedFiles(drop, false);
  ShowNewEntries();
}

void CPlaylistDlgProc::ShowNewEntries() {
  for (const std::string& name : playlist_->pendingNames) view_->AppendItem(name);
  playlist_->pendingNames.clear();
  view_->AutoSizeColumn();
}

void CPlaylistDlgProc::NextEntry(bool repeatList) {
  const int count = view_->GetItemCount();
  if (count == 0) return;
  const int next = playlist_->FollowingIndex(count, repeatList);
  if (next < 0) {
    mainWindow_->SendMessage(WM_COMMAND, command::kStop);
    return;
  }
  playlist_->PlayEntry(next);
}

void CPlaylistDlgProc::Rebuild() {
  view_->DeleteAllItems();
  for (const std::string& entry : playlist_->Entries()) view_->AppendItem(entry);
  view_->AutoSizeColumn();
}

void CPlaylistDlgProc::PlaySelected() { playlist_->PlayEntry(view_->GetFirstSelected()); }

// The playlist keeps its current entry as the rows go; a row beyond the
// entries goes from the view alone.
void CPlaylistDlgProc::RemoveSelected() {
  for (int index = view_->GetFirstSelected(); index >= 0; index = view_->GetFirstSelected()) {
    view_->DeleteItem(index);
    playlist_->Remove(index);
  }
  Rebuild();
}
