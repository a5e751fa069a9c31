#include "kit/app/app_base.h"

#include <QCoreApplication>
#include <QWidget>

#include "kit/app/app_manager.h"
#include "kit/input/qt_key_source.h"
#include "kit/qtwindow/qt_video_host.h"
#include "kit/qtwindow/qt_window.h"
#include "kit/video/video_window.h"

CAppBase::CAppBase() = default;

CAppBase::~CAppBase() { CAppManager::Unregister(this); }

CMainWindow* CAppBase::GetMyWindow() const { return window_.get(); }

int CAppBase::Run() {
  if (OnPreCreate(options_) != 0) return -1;
  // The window's class names the application to the desktop: on X11 the
  // class of WM_CLASS is the application's name (its instance is the
  // program's file name), and it must be set before the window exists.
  if (!options_.className.empty()) QCoreApplication::setApplicationName(QString::fromStdString(options_.className));
  qt_key_source::Install();
  window_ = std::make_unique<CQtWindow>();
  window_->SetCaption(options_.caption);
  window_->GetWidget()->setObjectName(QString::fromStdString(options_.className));
  window_->SetClientSize(options_.width, options_.height);
  videoHost_ = std::make_unique<CQtVideoHost>();
  CVideoWindow::SetDefaultOwner(window_.get());
  valid_ = true;
  CAppManager::Register(this);
  window_->AddHook(this);
  MainThread();
  window_->SendMessage(WM_DESTROY);
  window_->RemoveHook(this);
  CAppManager::Unregister(this);
  CVideoWindow::SetDefaultOwner(nullptr);
  videoHost_.reset();
  window_.reset();
  valid_ = false;
  return 0;
}

LRESULT CAppBase::WndProc(HWND, UINT message, WPARAM, LPARAM) {
  if (message == WM_CLOSE && OnPreClose() == 0) Close();
  return 0;
}

namespace {

// A tool window whose posted messages the pump delivers.
class CToolWindow : public CQtWindow {
 public:
  explicit CToolWindow(const CQtWindow* owner) : CQtWindow(owner) { CAppManager::RegisterWindow(this); }
  ~CToolWindow() override { CAppManager::UnregisterWindow(this); }
};

}  // namespace

std::unique_ptr<CMainWindow> CAppBase::MakeToolWindow(const std::string& caption) const {
  if (!window_) return nullptr;
  auto window = std::make_unique<CToolWindow>(window_.get());
  window->SetCaption(caption);
  window->GetWidget()->setObjectName(QString::fromStdString(options_.className));
  return window;
}

void CAppBase::Close() {
  valid_ = false;
  if (window_) window_->Wake();  // a sleeping frame loop sees it at once
}
