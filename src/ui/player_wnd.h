// CPlayerWnd: the player's window object. It hooks into the main window's
// message chain and owns what the skin's buttons do not offer: the popup
// menu on a right click (or the Menu key), the commands (WM_COMMAND
// numbers from the menu, the skin's buttons, the playlist window, the
// player and the keys, run through the command table), the dialogs,
// files dropped onto the player, the keys and the wheel of the player
// window, the playlist with its window, the notices of what went wrong,
// and the player's place among the desktop's controls.
//
// The commands' handlers live in the rooms that own what they change
// (ui/command_rooms.h); the window itself is the room of the menu, the
// version dialog, the vxa tool, the playlist window and the options'
// check marks.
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

class CCommandDispatch;
class CDesktopControls;
class CDisplayModes;
class CFileCommands;
class CPlayerChoice;
class CPlayerGallery;
class CPlaylistSession;
class CPlaylistTags;
class CPostedCommands;
class CPlaylistWindow;
class CSoundChoice;
class CStreamWatch;
class CPopupMenu;
class CTagReader;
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
  void StartSession(const std::string& keptFolder, const std::vector<std::string>& fileNames) override;
  void KeepSession() override;
  bool IsPlaylistWindowAt(int screenX, int screenY) const override;
  int GetCurrentEntryNumber() const override {
    return playlist_.Count() > 0 ? playlist_.CurrentIndex() + 1 : 0;
  }
  std::vector<PlaylistRow> GetPlaylistRows(int first, int count) const override;
  int GetPlaylistSize() const override { return playlist_.Count(); }
  int GetPlaylistLengthMs() const override;
  void PlayPlaylistEntry(int index) override { playlist_.PlayEntry(index); }
  void RemovePlaylistEntry(int index) override;
  void OnFrameDrawn() override;
  std::string FollowingEntry(bool repeatList) override { return playlist_.FollowingEntry(repeatList); }
  void OnEntryFollowed(bool repeatList) override { playlist_.Advance(repeatList); }
  ICommandTarget& GetCommandTarget() override;

  LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
  // The command's handler: 1 when it was handled; 0 for an unknown id, a
  // cancelled dialog or a failed full-screen switch.
  int OnCommand(int id);
  // The popup menu at a point of the screen; nothing while it is open.
  void ShowPopupMenu(POINT at);
  // A key of the player window (WM_KEYDOWN): the skin's focused control's
  // (window mode), else the key map's (ui/player_keys.h); 1 when it did
  // something.
  int OnKeyDown(int key, LPARAM modifiers);

  // What the desktop's media controls ask besides the commands.
  void Raise();
  // As files dropped onto the player.
  void OpenAsDropped(const std::vector<std::string>& names);
  // An option of the menu's "オプション" and its check mark.
  void SetOption(int id, bool on);

  // The window's own commands.
  int RunVersionDialog();
  int RunVxaTool();
  // The keys open the menu where the pointer is when it is over the
  // window (as a right click there would), else at the window's top left.
  int ShowPopupMenuForKeys();
  int TogglePlaylistWindow();
  bool IsPlaylistWindowShown() const;
  // The window "Players" (ui/gallery/player_gallery.h), made on first use.
  int ShowPlayerGallery();
  // The check mark says what the option was: the flag becomes the opposite.
  int ToggleOption(int id);

  CPlaylist& GetPlaylist() { return playlist_; }
  CPlaylistSession& GetSession() { return *session_; }
  CTransport& GetTransport() { return *transport_; }
  CCommandDispatch& GetCommands() { return *commands_; }
  CDesktopControls* GetDesktopControls() const { return desktop_.get(); }
  // The one reader of tags and play times for the playlist and the media
  // controls; null before Init or without a main window.
  CTagReader* GetTagReader() const { return tagReader_.get(); }
  CPopupMenu* GetMenu() const { return menu_.get(); }
  CPlaylistWindow* GetPlaylistDialog() const { return playlistWindow_.get(); }
  CPlayerGallery* GetGallery() const { return gallery_.get(); }  // null until first shown
  bool IsDialogOpen() const;
  const std::string& GetCurrentPlayerName() const;

 private:
  void CreateMenus();
  void OnPopupMenuClosed();
  void OnDropFiles(const DropFiles& drop);
  // "TITLE - Bramble" while a file is open, else "Bramble", and the mark on
  // the playlist's entry that plays, with the length the player measured
  // when nothing else gave one; the tags asked for, the rows shown first.
  void ShowWhatPlays();
  CWindow* MainWindow() const;

  std::unique_ptr<IPlayerControl> control_;
  std::unique_ptr<IUserDialogs> dialogs_;
  IAppServices* app_ = nullptr;
  std::unique_ptr<CPopupMenu> menu_;
  int bracketDepth_ = 0;
  std::optional<CMenuBracket> popupBracket_;
  CPlaylist playlist_;
  std::unique_ptr<CPlaylistWindow> playlistWindow_;
  std::unique_ptr<CUserNotices> notices_;
  std::unique_ptr<CTransport> transport_;
  std::unique_ptr<CStreamWatch> streams_;
  std::unique_ptr<CPlaylistSession> session_;
  std::unique_ptr<CDisplayModes> modes_;
  std::unique_ptr<CFileCommands> files_;
  std::unique_ptr<CPlayerChoice> players_;
  std::unique_ptr<CSoundChoice> sound_;
  std::unique_ptr<CCommandDispatch> commands_;
  std::unique_ptr<CPostedCommands> skinCommands_;
  std::unique_ptr<CTagReader> tagReader_;  // outlives its listeners below
  std::unique_ptr<CPlaylistTags> playlistTags_;
  std::unique_ptr<CDesktopControls> desktop_;
  std::unique_ptr<CPlayerGallery> gallery_;  // asks players_: goes first
};
