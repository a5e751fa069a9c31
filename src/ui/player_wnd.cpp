#include "ui/player_wnd.h"

#include <QAction>
#include <QMenu>
#include <QWindow>
#include <cstdint>

#include "kit/accessible/control_keys.h"
#include "kit/app/app_services.h"
#include "kit/app/main_widget.h"
#include "kit/window/commands.h"
#include "kit/window/keys.h"
#include "kit/window/window.h"
#include "skin/classic/classic_players.h"
#include "ui/desktop_controls.h"
#include "ui/player_control.h"
#include "ui/player_keys.h"
#include "ui/playlist_window.h"
#include "ui/popup_menu.h"
#include "ui/transport.h"
#include "ui/user_dialogs.h"
#include "ui/user_notices.h"

CPlayerWnd::CPlayerWnd(CPlayer* player, std::unique_ptr<IPlayerControl> control,
                       std::unique_ptr<IUserDialogs> dialogs)
    : control_(std::move(control)), dialogs_(std::move(dialogs)), app_(control_->GetApp()) {
  SetMediator(player);
  notices_ = std::make_unique<CUserNotices>([this](const std::string& text) {
    if (playlistWindow_) playlistWindow_->ShowNotice(text);
  });
  transport_ = std::make_unique<CTransport>(*control_, playlist_, *notices_);
  playlist_.SetOnEmptyListFile(
      [this](const std::string& path) { notices_->Say(CUserNotices::NothingInPlaylist(path)); });
  if (CWindow* window = MainWindow()) window->AddHook(this);
}

CPlayerWnd::~CPlayerWnd() {
  if (CWindow* window = MainWindow()) window->RemoveHook(this);
}


CWindow* CPlayerWnd::MainWindow() const { return app_ != nullptr ? app_->GetMainWindow() : nullptr; }

int CPlayerWnd::Init() {
  CreateMenus();
  playlistWindow_ = std::make_unique<CPlaylistWindow>(&playlist_, MainWindow(), GetMainWidget());
  playlist_.SetWindows(MainWindow(), playlistWindow_.get());
  currentPlayerName_ = control_->GetPlayerName();
  desktop_ = std::make_unique<CDesktopControls>(*this, *control_, *transport_);
  return 0;
}

// The chosen command arrives later, as WM_COMMAND through the main window.
void CPlayerWnd::CreateMenus() {
  menu_ = std::make_unique<CPopupMenu>([this](int id) {
    if (CWindow* window = MainWindow()) window->PostMessage(WM_COMMAND, static_cast<WPARAM>(id));
  });
  for (int id = command::kOptionLoop; id <= command::kOptionRepeat; ++id) {
    const bool* option = control_->GetOption(id);
    menu_->SetChecked(id, option != nullptr && *option);
  }
  menu_->SetEnabled(command::kWindowMode, false);
  menu_->GetFullScreenMenu()->menuAction()->setEnabled(false);
  menu_->SetEnabled(command::kDesktopMode, false);
}

LRESULT CPlayerWnd::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(hwnd, LOWORD(wParam));
      break;
    case WM_RBUTTONDOWN:
      ShowPopupMenu(hwnd != nullptr ? hwnd->GetCursorScreenPos() : POINT{});
      break;
    case WM_KEYDOWN:
      OnKeyDown(static_cast<int>(wParam), lParam);
      break;
    case WM_DROPFILES:
      if (wParam != 0) OnDropFiles(*reinterpret_cast<const DropFiles*>(wParam));
      break;
    case WM_MOUSEWHEEL:
      transport_->StepVolume(static_cast<std::int16_t>(HIWORD(wParam)) / kWheelNotch);
      break;
    default:
      break;
  }
  return 0;
}

void CPlayerWnd::ShowPopupMenu(POINT at) {
  if (!menu_ || menu_->GetPopupMenu()->isVisible()) return;
  menu_->RefillPlayerMenu(control_->GetPlayerNames(), currentPlayerName_);
  popupBracket_.emplace(app_, bracketDepth_);
  QMenu* popup = menu_->GetPopupMenu();
  QObject::connect(
      popup, &QMenu::aboutToHide, popup, [this] { OnPopupMenuClosed(); }, Qt::SingleShotConnection);
  // The player's own popup: a Wayland compositor shows a popup at the
  // pointer only beside its parent; without one it is a window of its own.
  if (QWidget* owner = GetMainWidget()) {
    popup->winId();
    popup->windowHandle()->setTransientParent(owner->windowHandle());
  }
  popup->popup(QPoint(at.x, at.y));
}

// The click that closed the menu must not act on the skin.
void CPlayerWnd::OnPopupMenuClosed() {
  popupBracket_.reset();
  app_->GetMouse().ResetButton();
  app_->GetMouse().SetGuardTime(2);
}

void CPlayerWnd::UpdateMenu() {
  if (!menu_) return;
  const int mode = control_->GetDisplayMode();
  if (mode < 0 || mode > 4) return;
  const bool video = control_->HasVideo();
  for (int id = command::kFullScreen320; id <= command::kFullScreen800; ++id) {
    menu_->SetChecked(id, false);
    menu_->SetEnabled(id, true);
  }
  const bool window = mode == 0;
  const bool desktop = mode == 1;
  const bool fullScreen = mode >= 2;
  menu_->SetEnabled(command::kWindowMode, fullScreen || (desktop && video));
  menu_->GetFullScreenMenu()->menuAction()->setEnabled(video);
  menu_->SetEnabled(command::kDesktopMode, window && video);
  menu_->SetEnabled(command::kMinimize, !fullScreen);
  menu_->SetEnabled(command::kSkinImage, window);
  menu_->GetPlayerMenu()->menuAction()->setEnabled(window);
  menu_->SetEnabled(command::kPlaylistWindow, !fullScreen);
  menu_->SetEnabled(command::kVxaTool, !fullScreen);
  if (fullScreen) {
    if (playlistWindow_) playlistWindow_->ShowWindow(SW_HIDE);
    menu_->SetChecked(command::kFullScreenBase + mode, true);
    menu_->SetEnabled(command::kFullScreenBase + mode, false);
  }
}

CWindow* CPlayerWnd::GetPlaylistWindow() { return playlistWindow_.get(); }

void CPlayerWnd::OnFrameDrawn() {
  if (desktop_) desktop_->OnFrame();
}

// In window mode the skin's controls take their keys first: Tab and
// Shift+Tab move the keyboard focus, and while a control has it, Space
// and Enter press it and the arrows move it. Then the key map's; a key
// whose menu item is grayed does nothing.
int CPlayerWnd::OnKeyDown(int key, LPARAM modifiers) {
  IAccessibleControls* controls = control_->GetControls();
  if (controls != nullptr && control_->GetDisplayMode() == 0 && HandleControlKey(*controls, key, modifiers)) return 1;
  const int id = player_keys::CommandFor(key, modifiers);
  if (id == 0) return 0;
  const QAction* item = menu_ ? menu_->FindItem(id) : nullptr;
  if (item && !item->isEnabled()) return 0;
  return OnCommand(MainWindow(), id);
}

void CPlayerWnd::Raise() {
  if (CWindow* window = MainWindow()) window->ShowWindow(SW_SHOWNORMAL);
}

void CPlayerWnd::OpenAsDropped(const std::vector<std::string>& names) { OnDropFiles(DropFiles{names}); }

void CPlayerWnd::LoadCommandLine(const std::vector<std::string>& fileNames) { playlist_.LoadCommandLine(fileNames); }

bool CPlayerWnd::IsPlaylistWindowAt(int screenX, int screenY) const {
  if (!playlistWindow_ || !playlistWindow_->IsVisible()) return false;
  return PtInRect(playlistWindow_->GetScreenRect(), POINT{screenX, screenY});
}

// Files dropped onto the player replace the playlist; the first one plays.
// Classic skins among them are installed, and the first becomes the player.
// Files to append go to the end of the playlist as a drop onto the list.
void CPlayerWnd::OnDropFiles(const DropFiles& drop) {
  if (drop.append) {
    playlist_.AddDroppedFiles(drop, false);
    playlist_.NotifyListWindow(WM_PLAYLIST_SHOW_NEW);
    return;
  }
  DropFiles media;
  std::string firstSkin;
  for (const std::string& name : drop.names) {
    if (!IsClassicSkinFile(name)) {
      media.names.push_back(name);
      continue;
    }
    const std::string folder = control_->InstallPlayer(name);
    if (firstSkin.empty()) firstSkin = folder;
  }
  if (!firstSkin.empty()) {
    control_->SetPlayerFolder(firstSkin);
    if (control_->ApplyLayout()) currentPlayerName_ = control_->GetPlayerName();
  }
  if (media.names.empty() && !drop.names.empty()) return;
  playlist_.AddDroppedFiles(media, true);
  playlist_.NotifyListWindow(WM_PLAYLIST_SHOW_NEW);
  playlist_.currentIndex = 0;
  if (!playlist_.IsEmpty()) playlist_.PlayEntry(0);
}
