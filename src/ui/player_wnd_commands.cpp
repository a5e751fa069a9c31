// CPlayerWnd's command dispatch: one WM_COMMAND number, one action.
#include <QMenu>

#include "kit/app/app_services.h"
#include "kit/window/commands.h"
#include "kit/window/window.h"
#include "ui/player_control.h"
#include "ui/player_wnd.h"
#include "ui/playlist_window.h"
#include "ui/popup_menu.h"
#include "ui/transport.h"
#include "ui/user_dialogs.h"
#include "ui/vxa_menu_tool.h"

// The number may come from the menu by way of WM_COMMAND, from a key by way of OnKeyDown, or from
// CPlaylist::PlayEntry, which sends kPlayCurrent. Only OnKeyDown looks at grayed items; a command
// that arrives here is carried out whatever the menu shows.
int CPlayerWnd::OnCommand(HWND hwnd, int id) {
  switch (id) {
    case command::kVersion:
      return RunVersionDialog();
    case command::kExit:
      control_->Exit();
      return 1;
    case command::kPlay:
      return PlayFromStart();
    case command::kStop:
      control_->Stop();
      return 1;
    case command::kOpen:
      return OpenFile();
    case command::kSavePlaylist:
      return SavePlaylist();
    case command::kAddToPlaylist:
      return AddFilesToPlaylist();
    case command::kWindowMode:
      return EnterWindowMode();
    case command::kDesktopMode:
      return EnterDesktopMode();
    case command::kMinimize:
      if (CWindow* window = MainWindow()) window->ShowWindow(SW_MINIMIZE);
      return 1;
    case command::kFullScreen320:
    case command::kFullScreen640:
    case command::kFullScreen800:
      return EnterFullScreen(id);
    case command::kPlaylistWindow:
      return TogglePlaylistWindow();
    case command::kOptionLoop:
    case command::kOptionResize:
    case command::kOptionAspect:
    case command::kOptionRepeat:
      return ToggleOption(id);
    case command::kPlayCurrent:
      return PlayCurrentFile();
    case command::kSkinImage:
      return ChangeSkinImage();
    case command::kVxaTool:
      return RunVxaTool();
    case command::kPlayPause:
    case command::kPause:
    case command::kNextEntry:
    case command::kPreviousEntry:
    case command::kSeekForward:
    case command::kSeekBack:
    case command::kVolumeUp:
    case command::kVolumeDown:
    case command::kMute:
      return TransportCommand(id);
    default:
      // The player menu's ids are a half-open range: kPlayerBase is index 0 and kPlayerEnd is
      // already outside. ChangePlayer therefore gets no negative index.
      if (id >= command::kPlayerBase && id < command::kPlayerEnd)
        return ChangePlayer(id - command::kPlayerBase);
      return 0;
  }
}

int CPlayerWnd::RunVersionDialog() {
  // Lives until the dialog returns. It counts in the same bracketDepth_ as the popup menu's
  // bracket and those of the file dialogs.
  CMenuBracket bracket(app_, bracketDepth_);
  dialogs_->RunVersionDialog();
  return 1;
}

int CPlayerWnd::PlayFromStart() {
  control_->Stop();
  control_->Play();
  return 1;
}

int CPlayerWnd::EnterWindowMode() {
  control_->SetMode(0);
  control_->ApplyLayout();
  if (CWindow* window = MainWindow()) window->ShowCursorState(false);
  // Comes after SetMode, because UpdateMenu asks the control for the display mode and grays the
  // items by it.
  UpdateMenu();
  return 1;
}

int CPlayerWnd::EnterDesktopMode() {
  // Playback is held while the mode and layout change and goes on only once the new display and
  // the menu are ready.
  control_->Pause();
  control_->SetMode(1);
  control_->ApplyLayout();
  if (CWindow* window = MainWindow()) window->ShowCursorState(false);
  UpdateMenu();
  control_->Resume();
  return 1;
}

// A full-screen switch that fails leaves no usable display: the program ends.
int CPlayerWnd::EnterFullScreen(int id) {
  control_->Pause();
  // The id's distance from kFullScreenBase is the mode, so the id at base + 2 gives mode 2.
  // UpdateMenu adds the base again to find the item to check, so the ids and the modes must keep
  // the same order.
  control_->SetMode(id - command::kFullScreenBase);
  if (!control_->ApplyLayout()) {
    // Leaves before Resume: playback stays paused while the program closes.
    app_->CloseApplication();
    return 0;
  }
  if (CWindow* window = MainWindow()) window->ShowCursorState(false);
  UpdateMenu();
  control_->Resume();
  return 1;
}

int CPlayerWnd::TogglePlaylistWindow() {
  if (playlistWindow_->IsVisible())
    playlistWindow_->ShowWindow(SW_HIDE);
  else
    playlistWindow_->ShowWindow(SW_SHOWNA);
  return 1;
}

// The menu's check mark says what the option was; the flag becomes the
// opposite and the mark follows it.
int CPlayerWnd::ToggleOption(int id) {
  SetOption(id, !menu_->IsChecked(id));
  return 1;
}

// Sets the flag, the check mark and the movie in that order, so ApplyMovieOptions runs with the
// new value in place. For an id without a flag, GetOption gives null and only the mark changes
// before the options are applied.
void CPlayerWnd::SetOption(int id, bool on) {
  if (bool* option = control_->GetOption(id)) *option = on;
  menu_->SetChecked(id, on);
  control_->ApplyMovieOptions();
}

int CPlayerWnd::TransportCommand(int id) {
  switch (id) {
    case command::kPlayPause: transport_->PlayPause(); break;
    case command::kPause: transport_->Pause(); break;
    case command::kNextEntry: transport_->Next(); break;
    case command::kPreviousEntry: transport_->Previous(); break;
    case command::kSeekForward: transport_->SeekBy(CTransport::kSeekStepMs); break;
    case command::kSeekBack: transport_->SeekBy(-CTransport::kSeekStepMs); break;
    case command::kVolumeUp: transport_->StepVolume(1); break;
    case command::kVolumeDown: transport_->StepVolume(-1); break;
    // Stands for kMute, the last of the nine ids OnCommand passes on. An id added there without a
    // case here would toggle the mute.
    default: transport_->ToggleMute(); break;
  }
  return 1;
}

int CPlayerWnd::PlayCurrentFile() {
  // PlayEntry stores the entry in currentFile before it sends the command that leads here.
  transport_->OpenCurrentFile(true);
  return 1;
}

// Both catalogue lists describe the same player at the same index. A
// player that cannot be loaded is not taken: the current one stays, ticked
// in the menu and named in the settings, so it is the one the next start
// loads.
int CPlayerWnd::ChangePlayer(int index) {
  const std::vector<std::string> names = control_->GetPlayerNames();
  const std::vector<std::string> folders = control_->GetPlayerFolders();
  // The menu may have been filled from an older list, so the index is checked against both fresh
  // ones: with 3 players, index 3 gives 0 and changes nothing.
  if (index >= static_cast<int>(names.size()) || index >= static_cast<int>(folders.size())) return 0;
  // Kept from before the switch, since ApplyLayout can only try the new player once its folder is
  // set; on failure this puts the old one back.
  const std::string current = control_->GetPlayerFolder();
  control_->SetPlayerFolder(folders[index]);
  if (!control_->ApplyLayout()) {
    control_->SetPlayerFolder(current);
    return 1;
  }
  currentPlayerName_ = names[index];
  return 1;
}

int CPlayerWnd::RunVxaTool() {
  CMenuBracket bracket(app_, bracketDepth_);
  RunVxaMenuTool(*dialogs_);
  return 1;
}
