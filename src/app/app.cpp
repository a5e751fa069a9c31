#include "app/app.h"

#include "app/my_region_hook.h"
#include "app/pkey.h"
#include "kit/app/app_base.h"
#include "kit/app/app_manager.h"
#include "kit/app/end_requests.h"
#include "kit/app/message_box.h"
#include "kit/base/error_log.h"
#include "kit/display/direct_draw.h"
#include "kit/file/file.h"
#include "kit/text/translated_text.h"
#include "kit/window/main_window.h"
#include "kit/window/window_placement.h"

CApp::CApp(CAppBase* appBase, AppPlayerFactory makePlayer, std::function<void()> onStarted)
    : appBase_(appBase), makePlayer_(std::move(makePlayer)), onStarted_(std::move(onStarted)) {
  display_ = std::make_unique<CDirectDraw>(Window());
  display_->SetLayerDrawing(true);
  key_ = std::make_unique<CPKey>();
  Window()->SetMouse(&GetMouse());
}

// Reverse order of creation: player, region hook, key map, display.
CApp::~CApp() {
  player_.reset();
  regionHook_.reset();
  key_.reset();
  Window()->SetMouse(nullptr);
  display_.reset();
}

CMainWindow* CApp::Window() const { return appBase_->GetMyWindow(); }
CWindow* CApp::GetMainWindow() const { return Window(); }

POINT CApp::GetDisplaySize() const {
  const CDirectDraw::DisplayMode mode = display_->GetDisplayMode();
  return {mode.width, mode.height};
}

void CApp::CloseApplication() { appBase_->Close(); }

void CApp::PlaceWindow(POINT topLeft) {
  const RECT frame = Window()->GetScreenRect();
  const RECT wanted{topLeft.x, topLeft.y, topLeft.x + frame.Width(), topLeft.y + frame.Height()};
  const POINT placed = window_placement::KeepOnScreens(wanted, Window()->GetScreenAreas());
  Window()->MoveTo(placed.x, placed.y);
}

void CApp::ShowMessage(const std::string& caption, const std::string& text) {
  message_box::Show(text, caption, MB_OK | MB_ICONINFORMATION);
}

std::unique_ptr<CMainWindow> CApp::CreateToolWindow(const std::string& caption) {
  return appBase_->MakeToolWindow(caption);
}

void CApp::Run() {
  if (StartUp()) FrameLoop();
  end_requests::Stop();
  Window()->RemoveHook(this);
}

bool CApp::StartUp() {
  CFile::SetBaseDirectory(CFile::ExecutableFolder());
  if (makePlayer_) player_ = makePlayer_(this);
  if (player_) player_->SetCommandLine(appBase_->GetCommandLine());
  if (!player_ || !player_->Init()) {
    message_box::ShowError(Translate("Application", "Error"),
                           Translate("Application", "The player could not be started.\nBramble will close."));
    return false;
  }
  Window()->AddHook(this);
  display_->SetColorKey(kTransparentColor);
  display_->SetTransparentPresent(true);
  player_->RunFirstStart();
  WatchEndRequests();
  if (onStarted_) onStarted_();
  return true;
}

// A signal ends the program as Alt+F4 does; the settings are written at
// once as well, in case a dialog keeps the frame loop from ending soon.
// The session's end only keeps them: the session manager may still cancel.
void CApp::WatchEndRequests() {
  end_requests::Watch(
      [this] {
        CErrorLog::Out("frame loop: ended by a signal");
        player_->SaveSettings();
        EndFrameLoop();
      },
      [this] { player_->SaveSettings(); });
}

// One turn per wake-up; no clock of its own. The loop also checks running
// before it sleeps, so an Alt+F4 or Quit seen in this turn ends it now
// rather than at the next event.
void CApp::FrameLoop() {
  while (IsRunning()) {
    if (!CAppManager::Pump()) {
      CErrorLog::Out("frame loop: the application was closed");
      return;
    }
    if (PollKeys()) CErrorLog::Out("frame loop: Alt+F4");
    if (IsRedrawEachTurn()) {
      UpdateFrame();
      PresentFrame();
    }
    if (!IsRunning()) break;
    // A quick click's release waits for the next frame's poll, not for an
    // event (while media plays, the media timer's frame comes anyway).
    if (IsRedrawEachTurn() && GetMouse().HasUnpolledButtons()) continue;
    CAppManager::WaitMessage();
  }
  CErrorLog::Out("frame loop: running was cleared");
}

int CApp::PollKeys() {
  key_->Input();
  if (key_->IsVKeyPress(CPKey::kAlt) && key_->IsVKeyPress(CPKey::kF4)) {
    EndFrameLoop();
    return 1;
  }
  return 0;
}

// The mouse is polled here, once per frame, not once per loop turn: while
// media plays the loop turns on every event but draws only on the media
// timer's ticks, and a poll between two frames would drop the press that
// the next frame's controls and movie click must see.
int CApp::UpdateFrame() {
  if (drawing_ || !player_) return 0;
  drawing_ = true;
  GetMouse().Poll();
  player_->Update(display_->GetBackBuffer());
  drawing_ = false;
  return 0;
}

int CApp::PresentFrame() {
  if (drawing_) return 0;
  drawing_ = true;
  display_->Present();
  drawing_ = false;
  return 0;
}

LRESULT CApp::WndProc(HWND, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_APP_PRESENT:
      PresentFrame();
      break;
    case WM_APP_UPDATE:
      UpdateFrame();
      break;
    case WM_PAINT:
      if (IsRedrawEachTurn() && !Window()->IsMinimized()) {
        UpdateFrame();
        PresentFrame();
      }
      break;
    case WM_ACTIVATEAPP:
      if (player_ && player_->GetDisplayMode() == 1) Window()->SetTopmost(wParam != 0);
      break;
    default:
      break;
  }
  return 0;
}
