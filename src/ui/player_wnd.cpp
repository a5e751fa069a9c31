#include "ui/player_wnd.h"

#include <QMenu>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <limits>

#include "kit/accessible/control_keys.h"
#include "kit/app/app_services.h"
#include "kit/app/main_widget.h"
#include "kit/tags/tag_reader.h"
#include "kit/window/commands.h"
#include "kit/window/keys.h"
#include "kit/window/window.h"
#include "ui/command_dispatch.h"
#include "ui/desktop_controls.h"
#include "ui/display_modes.h"
#include "ui/file_commands.h"
#include "ui/gallery/player_gallery.h"
#include "ui/player_choice.h"
#include "ui/player_control.h"
#include "ui/player_keys.h"
#include "ui/playlist_dlg_proc.h"
#include "ui/playlist_session.h"
#include "ui/playlist_tags.h"
#include "ui/posted_commands.h"
#include "ui/playlist_window.h"
#include "ui/sound_choice.h"
#include "skin/stream_title.h"
#include "ui/stream_watch.h"
#include "ui/popup_menu.h"
#include "ui/transport.h"
#include "ui/user_dialogs.h"
#include "ui/user_notices.h"

CPlayerWnd::CPlayerWnd(std::unique_ptr<IPlayerControl> control, std::unique_ptr<IUserDialogs> dialogs)
    : control_(std::move(control)), dialogs_(std::move(dialogs)), app_(control_->GetApp()) {
  notices_ = std::make_unique<CUserNotices>([this](const std::string& text) {
    if (playlistWindow_) playlistWindow_->ShowNotice(text);
  });
  transport_ = std::make_unique<CTransport>(*control_, playlist_, *notices_);
  streams_ = std::make_unique<CStreamWatch>(*control_, playlist_, *notices_);
  session_ = std::make_unique<CPlaylistSession>(playlist_, *control_, *transport_, *notices_, MainWindow());
  modes_ = std::make_unique<CDisplayModes>(*control_, app_, [this] { UpdateMenu(); });
  files_ = std::make_unique<CFileCommands>(*dialogs_, *control_, playlist_, *session_, app_, bracketDepth_);
  players_ = std::make_unique<CPlayerChoice>(*control_);
  sound_ = std::make_unique<CSoundChoice>(*control_, *dialogs_);
  commands_ = std::make_unique<CCommandDispatch>(
      CommandRooms{*control_, *transport_, playlist_, *session_, *modes_, *files_, *players_, *this, *sound_});
  skinCommands_ = std::make_unique<CPostedCommands>(*commands_, MainWindow());
  playlist_.SetOnEmptyListFile(
      [this](const std::string& path) { notices_->Say(CUserNotices::NothingInPlaylist(path)); });
  if (CWindow* window = MainWindow()) window->AddHook(this);
}

// The hook is removed while the members still exist, so no message can reach a half-destroyed
// object.
CPlayerWnd::~CPlayerWnd() {
  if (CWindow* window = MainWindow()) window->RemoveHook(this);
}

CWindow* CPlayerWnd::MainWindow() const { return app_ != nullptr ? app_->GetMainWindow() : nullptr; }

int CPlayerWnd::Init() {
  CreateMenus();
  playlistWindow_ = std::make_unique<CPlaylistWindow>(&playlist_, MainWindow(), GetMainWidget());
  playlist_.SetWindows(MainWindow(), playlistWindow_.get());
  session_->SetView(playlistWindow_.get());
  playlistWindow_->GetDlgProc().SetDropHandler(
      [this](const std::vector<std::string>& names, int row) { session_->Open(names, false, false, row); });
  if (CWindow* window = MainWindow()) tagReader_ = std::make_unique<CTagReader>(*window);
  if (tagReader_) playlistTags_ = std::make_unique<CPlaylistTags>(playlist_, *tagReader_);
  desktop_ = std::make_unique<CDesktopControls>(*this, *control_, *commands_, *transport_, tagReader_.get());
  const bool* shuffle = control_->GetOption(command::kOptionShuffle);
  playlist_.SetShuffle(shuffle != nullptr && *shuffle);
  return 0;
}

// The chosen command arrives later, as WM_COMMAND through the main window.
void CPlayerWnd::CreateMenus() {
  menu_ = std::make_unique<CPopupMenu>([this](int id) {
    if (CWindow* window = MainWindow()) window->PostMessage(WM_COMMAND, static_cast<WPARAM>(id));
  });
  menu_->ShowStates(*commands_);
}

LRESULT CPlayerWnd::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam));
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

int CPlayerWnd::OnCommand(int id) { return commands_->Run(id); }

void CPlayerWnd::ShowPopupMenu(POINT at) {
  if (!menu_ || menu_->GetPopupMenu()->isVisible()) return;
  menu_->Refill(*commands_);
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

// The menu's items follow the display mode and whether a movie is open;
// in full screen the playlist window goes, and outside the window mode
// the player gallery, as the player menu is grayed there.
void CPlayerWnd::UpdateMenu() {
  if (!menu_) return;
  const int mode = control_->GetDisplayMode();
  if (mode < 0 || mode > 4) return;
  menu_->ShowStates(*commands_);
  if (mode >= 2 && playlistWindow_) playlistWindow_->ShowWindow(SW_HIDE);
  if (mode != 0 && gallery_) gallery_->hide();
}

CWindow* CPlayerWnd::GetPlaylistWindow() { return playlistWindow_.get(); }

int CPlayerWnd::GetPlaylistLengthMs() const {
  long long total = 0;
  for (int i = 0; i < playlist_.Count(); ++i) total += std::max(playlist_.LengthMs(i), 0);
  return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

std::vector<PlaylistRow> CPlayerWnd::GetPlaylistRows(int first, int count) const {
  std::vector<PlaylistRow> rows;
  for (int i = std::max(first, 0); i < playlist_.Count() && static_cast<int>(rows.size()) < count; ++i)
    rows.push_back({playlist_.DisplayTitle(i), playlist_.LengthMs(i), i == playlist_.CurrentIndex()});
  return rows;
}

void CPlayerWnd::RemovePlaylistEntry(int index) {
  playlist_.Remove(index);
  playlist_.NotifyListWindow(WM_PLAYLIST_REBUILD);
}

void CPlayerWnd::OnFrameDrawn() {
  streams_->OnFrame();
  session_->OnFrame();
  ShowWhatPlays();
  if (desktop_) desktop_->OnFrame();
}

void CPlayerWnd::ShowWhatPlays() {
  const PlaybackState playback = control_->GetPlayback();
  const int current = playlist_.CurrentIndex();
  const bool fromList = current < playlist_.Count() && IsOpenedEntry(playback, playlist_.Entries()[current]);
  // What the player measured stands in for a length nothing else gave.
  if (fromList && playback.length > 0 && playlist_.LengthMs(current) < 0)
    playlist_.Info().FromList(playlist_.Entries()[current], "", playback.length);
  if (playlistWindow_) playlistWindow_->OnFrame(fromList ? current : -1);
  if (playlistTags_ && playlistWindow_) playlistTags_->OnFrame(playlistWindow_->GetShownRows(), fromList ? current : -1);
  std::string title = fromList ? playlist_.DisplayTitle(current) : playlist_.Info().DisplayTitle(playback.path);
  // A stream on its way says how far it came ("Buffering 40 %").
  const StreamStatus* stream = control_->GetStreamStatus();
  if (stream && stream->phase != StreamPhase::kPlaying && stream->phase != StreamPhase::kFailed)
    title = StreamTitle(*stream, playback.path);
  if (CWindow* window = MainWindow()) window->SetCaption(playback.fileOpened ? title + " - Bramble" : "Bramble");
}

ICommandTarget& CPlayerWnd::GetCommandTarget() { return *skinCommands_; }

// In window mode the skin's controls take their keys first: Tab and
// Shift+Tab move the keyboard focus, and while a control has it, Space
// and Enter press it and the arrows move it. Then the key map's; a key
// whose menu item is grayed does nothing.
int CPlayerWnd::OnKeyDown(int key, LPARAM modifiers) {
  IAccessibleControls* controls = control_->GetControls();
  if (controls != nullptr && control_->GetDisplayMode() == 0 && HandleControlKey(*controls, key, modifiers)) return 1;
  const int id = player_keys::CommandFor(key, modifiers);
  const CommandRow* row = FindCommand(id);
  if (row == nullptr || (row->menu != MenuId::kNone && !commands_->IsEnabled(*row, id))) return 0;
  return OnCommand(id);
}

void CPlayerWnd::Raise() {
  if (CWindow* window = MainWindow()) window->ShowWindow(SW_SHOWNORMAL);
}

void CPlayerWnd::OpenAsDropped(const std::vector<std::string>& names) { OnDropFiles(DropFiles{names}); }

void CPlayerWnd::StartSession(const std::string& keptFolder, const std::vector<std::string>& fileNames) {
  session_->Start(keptFolder, fileNames.empty());
  if (!fileNames.empty()) session_->Open(fileNames, true, true);
}

void CPlayerWnd::KeepSession() {
  session_->Keep();
  session_->WaitForWrites();
}

bool CPlayerWnd::IsPlaylistWindowAt(int screenX, int screenY) const {
  // A hidden window still has a rectangle, which must not count.
  if (!playlistWindow_ || !playlistWindow_->IsVisible()) return false;
  return PtInRect(playlistWindow_->GetScreenRect(), POINT{screenX, screenY});
}

bool CPlayerWnd::IsDialogOpen() const { return files_->IsDialogOpen(); }

const std::string& CPlayerWnd::GetCurrentPlayerName() const { return players_->GetCurrentName(); }

// Files dropped onto the player replace the playlist; the first one plays.
// Classic skins among them are installed, and the first becomes the player.
// Files to append go to the end of the playlist as a drop onto the list.
void CPlayerWnd::OnDropFiles(const DropFiles& drop) {
  if (drop.append) {
    session_->Open(drop.names, false, false);
    return;
  }
  const DropFiles media = players_->InstallSkins(drop);
  if (media.names.empty()) return;
  session_->Open(media.names, true, true);
}
