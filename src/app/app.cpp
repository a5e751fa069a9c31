#include "app/app.h"

#include "app/my_region_hook.h"
#include "app/pkey.h"
#include "kit/app/app_base.h"
#include "kit/app/app_manager.h"
#include "kit/app/message_box.h"
#include "kit/base/error_log.h"
#include "kit/display/direct_draw.h"
#include "kit/file/file.h"
#include "kit/window/main_window.h"

CApp::CApp(CAppBase* appBase, AppPlayerFactory makePlayer)
    : appBase_(appBase), makePlayer_(std::move(makePlayer)) {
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

void CApp::ShowMessage(const std::string& caption, const std::string& text) {
  message_box::Show(text, caption, MB_OK | MB_ICONINFORMATION);
}

void CApp::Run() {
  if (StartUp()) FrameLoop();
  Window()->RemoveHook(this);
}

bool CApp::StartUp() {
  CFile::SetBaseDirectory(CFile::ExecutableFolder());
  if (makePlayer_) player_ = makePlayer_(this);
  if (player_) player_->SetCommandLine(appBase_->GetCommandLine());
  if (!player_ || !player_->Init()) {
    message_box::ShowError("Error", "プレイヤーの初期化に失敗しました。\n終了します。");
    return false;
  }
  Window()->AddHook(this);
  display_->SetColorKey(kTransparentColor);
  display_->SetTransparentPresent(true);
  player_->RunFirstStart();
  return true;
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
    CAppManager::WaitMessage();
  }
  CErrorLog::Out("frame loop: running was cleared");
}

int CApp::PollKeys() {
  key_->Input();
  GetMouse().Poll();
  if (key_->IsVKeyPress(CPKey::kAlt) && key_->IsVKeyPress(CPKey::kF4)) {
    EndFrameLoop();
    return 1;
  }
  return 0;
}

int CApp::UpdateFrame() {
  if (drawing_ || !player_) return 0;
  drawing_ = true;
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
