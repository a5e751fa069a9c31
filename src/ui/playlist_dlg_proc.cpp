/*
 * Turns window messages and list events into calls on the playlist, then has the view show the
 * result. Commands that need the main window are sent on to it. Sorting, reversing and dragging
 * rows all end in Reorder, which takes a list of old row numbers in their new order. Row lists
 * from the view must be ascending, since they are searched by halves and removed from the back.
 */
#include "ui/playlist_dlg_proc.h"

#include <algorithm>

#include "kit/file/file.h"
#include "kit/location/location.h"
#include "kit/window/commands.h"
#include "kit/window/window.h"
#include "ui/playlist.h"
#include "ui/playlist_sort.h"
#include "ui/playlist_view.h"

namespace {

PlaylistSortKey SortKeyOf(int id) {
  switch (id) {
    case command::kSortByArtist:
      return PlaylistSortKey::kArtist;
    case command::kSortByFileName:
      return PlaylistSortKey::kFileName;
    case command::kSortByLength:
      return PlaylistSortKey::kLength;
    default:
      return PlaylistSortKey::kTitle;
  }
}

}  // namespace

CPlaylistDlgProc::CPlaylistDlgProc(CPlaylist* playlist, IPlaylistView* view, CWindow* mainWindow)
    : playlist_(playlist), view_(view), mainWindow_(mainWindow) {}

// Returns 1 for a message handled here and 0 for any other.
LRESULT CPlaylistDlgProc::WndProc(HWND, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_PLAYLIST_SHOW_NEW:
    case WM_PLAYLIST_CLEAR:
    case WM_PLAYLIST_REBUILD:
      view_->Refresh();
      return 1;
    case WM_PLAYLIST_NEXT:
      NextEntry(wParam != 0);
      return 1;
    case WM_PLAYLIST_NOTHING:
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
    case command::kPlay: {
      const std::vector<int> selected = view_->GetSelectedRows();
      // With several rows selected only the first plays; with none the command does nothing but
      // still counts as handled.
      if (!selected.empty()) Play(selected.front());
      return 1;
    }
    case command::kPlayFocused:
      Play(view_->GetFocusedRow());
      return 1;
    case command::kRemoveFromList:
      RemoveSelected();
      return 1;
    case command::kRemoveMissing:
      RemoveMissing();
      return 1;
    case command::kSortByTitle:
    case command::kSortByArtist:
    case command::kSortByFileName:
    case command::kSortByLength:
      Reorder(SortedOrder(*playlist_, SortKeyOf(id)));
      return 1;
    case command::kReverseOrder:
      Reorder(ReversedOrder(*playlist_));
      return 1;
    default:
      return 0;
  }
}

void CPlaylistDlgProc::OnDoubleClick(int row) { Play(row); }

void CPlaylistDlgProc::OnDrop(const std::vector<std::string>& names, int row) {
  // A set handler takes over the whole drop, so inserting the entries and refreshing the view are
  // then its work.
  if (onDrop_) return onDrop_(names, row);
  // Clamped so that a row of -1 inserts at the front and one past the end appends.
  playlist_->InsertExpansion(std::clamp(row, 0, playlist_->Count()), ExpandNames(names));
  view_->Refresh();
}

void CPlaylistDlgProc::NextEntry(bool repeatList) {
  if (playlist_->IsEmpty()) return;
  // Advance has already moved the current entry when it returns true, so CurrentIndex names the
  // one to play. When nothing follows, playback is stopped through the main window.
  if (playlist_->Advance(repeatList))
    playlist_->PlayEntry(playlist_->CurrentIndex());
  else
    mainWindow_->SendMessage(WM_COMMAND, command::kStop);
}

void CPlaylistDlgProc::Play(int row) { playlist_->PlayEntry(row); }

// The playlist keeps its current entry as the rows go.
void CPlaylistDlgProc::RemoveSelected() {
  const std::vector<int> selected = view_->GetSelectedRows();
  // Last row first, because each removal shifts the rows behind it: with rows 1 and 3 selected,
  // removing 1 first would turn 3 into 2.
  for (auto row = selected.rbegin(); row != selected.rend(); ++row) playlist_->Remove(*row);
  view_->Refresh();
}

void CPlaylistDlgProc::RemoveMissing() {
  // Runs backwards so that a removal does not shift rows still to be checked. URLs are passed over
  // before the file check.
  for (int row = playlist_->Count() - 1; row >= 0; --row)
    if (const std::string& entry = playlist_->Entries()[row]; !location::IsUrl(entry) && !CFile::Exists(entry))
      playlist_->Remove(row);
  view_->Refresh();
}

// The selection stays on its entries.
void CPlaylistDlgProc::Reorder(const std::vector<int>& order) {
  // Must be read before the playlist changes, as these are old row numbers. With order {2,0,1} and
  // old row 0 selected, order[1] is 0, so row 1 is selected afterwards.
  const std::vector<int> selected = view_->GetSelectedRows();
  playlist_->Reorder(order);
  std::vector<int> moved;
  for (int row = 0; row < static_cast<int>(order.size()); ++row)
    if (std::binary_search(selected.begin(), selected.end(), order[row])) moved.push_back(row);
  view_->Refresh();
  view_->SelectRows(moved);
}

void CPlaylistDlgProc::MoveSelectedTo(int row) {
  const std::vector<int> selected = view_->GetSelectedRows();
  std::vector<int> order;
  // Runs one past the last entry so that row == Count puts the selection at the end. With four
  // entries, rows 0 and 2 selected and row 3 as the target, the order becomes {1,0,2,3}. The row
  // must lie between 0 and Count, or the selected rows never enter the order.
  for (int i = 0; i <= playlist_->Count(); ++i) {
    if (i == row) order.insert(order.end(), selected.begin(), selected.end());
    if (i < playlist_->Count() && !std::binary_search(selected.begin(), selected.end(), i)) order.push_back(i);
  }
  Reorder(order);
}
