// CPlayerWnd: the player's window object. It hooks into the main window's
// message chain and owns what the skin's buttons do not offer: the popup
// menu on a right click (or the Menu key), the commands (WM_COMMAND
// numbers from the menu, the Open button, the playlist window, the player
// and the keys), the
// dialogs, files dropped onto the player, the keys and the wheel of the
// player window, the playlist with its window, the notices of what went
// wrong, and the player's place among the desktop's controls.
//
// UI thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/base/rect.h"
#include "kit/window/win_hook.h"
#include "skin/player_window.h"
#include "ui/menu_bracket.h"
#include "ui/playlist.h"

class CDesktopControls;
class CPlaylistWindow;
class CPopupMenu;
class CTransport;
class CUserNotices;
class IAppServices;
class IPlayerControl;
class IUserDialogs;

class CPlayerWnd : public CWinHook, public IPlayerWindow {
 public:
  // The player's own window: forwards to the player, real dialogs.
  explicit CPlayerWnd(CPlayer* player);
  // Any player and dialogs (tests script both).
  CPlayerWnd(std::unique_ptr<IPlayerControl> control, std::unique_ptr<IUserDialogs> dialogs);
  ~CPlayerWnd() override;

  // IPlayerWindow.
  int Init() override;
  void UpdateMenu() override;
  CWindow* GetPlaylistWindow() override;
  void LoadCommandLine(const std::vector<std::string>& fileNames) override;
  bool IsPlaylistWindowAt(int screenX, int screenY) const override;
  void OnFrameDrawn() override;

  LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
  // 1 when the id was handled; 0 for an unknown id, a cancelled dialog or
  // a failed full-screen switch.
  int OnCommand(HWND hwnd, int id);
  // The popup menu at a point of the screen; nothing while it is open.
  void ShowPopupMenu(POINT at);
  // A key of the player window (WM_KEYDOWN): the skin's focused control's
  // (window mode), else the key map's (ui/player_keys.h); 1 when it did
  // something.
  int OnKeyDown(int key, LPARAM modifiers);

  // What the desktop's media controls ask besides the transport.
  void Raise();
  // As files dropped onto the player.
  void OpenAsDropped(const std::vector<std::string>& names);
  // An option of the menu's "オプション" and its check mark.
  void SetOption(int id, bool on);

  CPlaylist& GetPlaylist() { return playlist_; }
  CTransport& GetTransport() { return *transport_; }
  CDesktopControls* GetDesktopControls() const { return desktop_.get(); }
  CPopupMenu* GetMenu() const { return menu_.get(); }
  CPlaylistWindow* GetPlaylistDialog() const { return playlistWindow_.get(); }
  bool IsDialogOpen() const { return dialogOpen_; }
  const std::string& GetCurrentPlayerName() const { return currentPlayerName_; }

 private:
  void CreateMenus();
  void OnPopupMenuClosed();
  void OnDropFiles(const DropFiles& drop);
  CWindow* MainWindow() const;

  // Commands.
  int RunVersionDialog();
  int PlayFromStart();
  int EnterWindowMode();
  int EnterDesktopMode();
  int EnterFullScreen(int id);
  int TogglePlaylistWindow();
  int ToggleOption(int id);
  int TransportCommand(int id);
  int PlayCurrentFile();
  int ShowPopupMenuForKeys(HWND hwnd);
  int ChangePlayer(int index);
  int RunVxaTool();

  // File commands with their dialogs.
  int OpenFile();
  int SavePlaylist();
  int AddFilesToPlaylist();
  int ChangeSkinImage();
  void ShowOnlyNewEntries();

  std::unique_ptr<IPlayerControl> control_;
  std::unique_ptr<IUserDialogs> dialogs_;
  IAppServices* app_ = nullptr;
  std::string currentPlayerName_;
  std::unique_ptr<CPopupMenu> menu_;
  bool dialogOpen_ = false;
  int bracketDepth_ = 0;
  std::optional<CMenuBracket> popupBracket_;
  CPlaylist playlist_;
  std::unique_ptr<CPlaylistWindow> playlistWindow_;
  std::unique_ptr<CUserNotices> notices_;
  std::unique_ptr<CTransport> transport_;
  std::unique_ptr<CDesktopControls> desktop_;
};
