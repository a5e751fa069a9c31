/*
 * Relies on dynamic_cast giving null for a null window as well as for another window type.
 */
#include "ui/main_widget.h"

#include "kit/qtwindow/qt_window.h"

QWidget* MainWidgetOf(CWindow* mainWindow) {
  auto* qtWindow = dynamic_cast<CQtWindow*>(mainWindow);
  return qtWindow != nullptr ? qtWindow->GetWidget() : nullptr;
}
