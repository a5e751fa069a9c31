// The player window's own commands: the dialogs and tools it runs, the
// popup menu for the keys, the playlist window, the player gallery and
// the options.
#include <QAction>

#include "kit/app/main_widget.h"
#include "kit/window/commands.h"
#include "kit/window/window.h"
#include "ui/command_dispatch.h"
#include "ui/gallery/player_gallery.h"
#include "ui/player_choice.h"
#include "ui/player_control.h"
#include "ui/player_wnd.h"
#include "ui/playlist_window.h"
#include "ui/popup_menu.h"
#include "ui/user_dialogs.h"
#include "ui/vxa_menu_tool.h"

// The bracket is a named local built before the dialog runs and destroyed after it returns, so the
// whole run lies inside it. A temporary would end before the dialog starts.
int CPlayerWnd::RunVersionDialog() {
  CMenuBracket bracket(app_, bracketDepth_);
  dialogs_->RunVersionDialog();
  return 1;
}

int CPlayerWnd::RunVxaTool() {
  CMenuBracket bracket(app_, bracketDepth_);
  RunVxaMenuTool(*dialogs_);
  return 1;
}

int CPlayerWnd::ShowPopupMenuForKeys() {
  CWindow* window = MainWindow();
  if (window == nullptr) return 0;
  const RECT frame = window->GetScreenRect();
  const POINT cursor = window->GetCursorScreenPos();
  // The right and bottom edges count as outside: with a frame from 100,100 to 400,300, a cursor at
  // 400,150 opens the menu at 100,100.
  ShowPopupMenu(PtInRect(frame, cursor) ? cursor : POINT{frame.left, frame.top});
  return 1;
}

int CPlayerWnd::TogglePlaylistWindow() {
  playlistWindow_->ShowWindow(playlistWindow_->IsVisible() ? SW_HIDE : SW_SHOWNA);
  return 1;
}

bool CPlayerWnd::IsPlaylistWindowShown() const { return playlistWindow_ && playlistWindow_->IsVisible(); }

int CPlayerWnd::ShowPlayerGallery() {
  // Made on first use and kept, so later calls only open it again.
  if (!gallery_) gallery_ = std::make_unique<CPlayerGallery>(*players_, GetMainWidget(), CPreviewCache(CPreviewCache::UserFolder()));
  gallery_->Open();
  return 1;
}

int CPlayerWnd::ToggleOption(int id) {
  SetOption(id, !commands_->IsChecked(id));
  return 1;
}

// Works for an id without a stored flag or menu item too, as both lookups may give null.
// ApplyMovieOptions comes last so that it runs with the new value already stored.
void CPlayerWnd::SetOption(int id, bool on) {
  if (bool* option = control_->GetOption(id)) *option = on;
  if (id == command::kOptionShuffle) playlist_.SetShuffle(on);
  if (QAction* item = menu_->FindItem(id)) item->setChecked(on);
  control_->ApplyMovieOptions();
}
