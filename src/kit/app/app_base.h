// CAppBase: a kit application: one main window and a body. Run creates the
// window from the options that OnPreCreate fills in (with the host that
// shows the movie back ends' video windows on it), registers the
// application with CAppManager, joins the window's message chain, runs
// MainThread in the calling thread and, when it returns, sends WM_DESTROY
// and takes everything down again.
//
// A WM_CLOSE that OnPreClose grants (the default always does) makes the
// application invalid: the pump then reports it and the frame loop ends.
// UI thread only; a CKitApplication must exist.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/window/win_hook.h"

class CMainWindow;
class CQtVideoHost;
class CQtWindow;

// Window styles the options may name (the window is always frameless).
constexpr unsigned WS_POPUP = 0x80000000u;
constexpr unsigned WS_SYSMENU = 0x00080000u;
constexpr unsigned WS_MINIMIZEBOX = 0x00020000u;

struct WindowOptions {
  std::string caption;
  std::string className;
  int width = 0;
  int height = 0;
  unsigned style = 0;
};

class CAppBase : public CWinHook {
 public:
  CAppBase();
  ~CAppBase() override;
  CAppBase(const CAppBase&) = delete;
  CAppBase& operator=(const CAppBase&) = delete;

  // 0 when the body ran; -1 when OnPreCreate refused.
  int Run();

  LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  CMainWindow* GetMyWindow() const;
  // The window's Qt part, for the kit's own Qt code.
  CQtWindow* GetQtWindow() const { return window_.get(); }
  bool IsValid() const { return valid_; }
  // Invalidates the application: the frame loop ends at its next pump.
  void Close();
  // The program's file names, in the order it was given them.
  void SetCommandLine(std::vector<std::string> fileNames) { commandLine_ = std::move(fileNames); }
  const std::vector<std::string>& GetCommandLine() const { return commandLine_; }
  const WindowOptions& GetOptions() const { return options_; }
  // A tool window of the main window (CQtWindow with the main one as its
  // owner), hidden; it must go before the main window does.
  std::unique_ptr<CMainWindow> MakeToolWindow(const std::string& caption) const;

 protected:
  virtual int OnPreCreate(WindowOptions& options) { return 0; }  // non-zero: do not run
  virtual void MainThread() = 0;
  virtual int OnPreClose() { return 0; }  // 0: grant the close

 private:
  std::unique_ptr<CQtWindow> window_;
  std::unique_ptr<CQtVideoHost> videoHost_;
  WindowOptions options_;
  std::vector<std::string> commandLine_;
  bool valid_ = false;
};
