/*
 * Goes from application to window to widget, giving null at the first missing link.
 */
#include "kit/app/main_widget.h"

#include "kit/app/app_base.h"
#include "kit/app/app_manager.h"
#include "kit/qtwindow/qt_window.h"

QWidget* GetMainWidget() {
  CAppBase* app = CAppManager::GetMainApp();
  CQtWindow* window = app ? app->GetQtWindow() : nullptr;
  return window ? window->GetWidget() : nullptr;
}
