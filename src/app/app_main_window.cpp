/*
 * Sets up the main window and keeps CApp local to MainThread, so player and display are destroyed
 * before it returns.
 */
#include "app/app_main_window.h"

#include "app/app.h"

int CAppMainWindow::OnPreCreate(WindowOptions& options) {
  options.caption = "Bramble";
  options.className = "Bramble";
  options.width = 0;
  options.height = 0;
  options.style = WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX;
  return 0;
}

void CAppMainWindow::MainThread() {
  CApp app(this, makePlayer_, onStarted_);
  app.Run();
}
