/*
 * Keeps registered applications in one list shared by the static methods, in order of
 * registration; its front is the main application, whose state ends the loop.
 */
#include "kit/app/app_manager.h"

#include <QCoreApplication>
#include <algorithm>

#include "kit/app/app_base.h"
#include "kit/window/main_window.h"

std::vector<CAppBase*>& CAppManager::Apps() {
  static std::vector<CAppBase*> apps;
  return apps;
}

void CAppManager::Register(CAppBase* app) {
  if (std::find(Apps().begin(), Apps().end(), app) == Apps().end()) Apps().push_back(app);
}

void CAppManager::Unregister(CAppBase* app) { Apps().erase(std::remove(Apps().begin(), Apps().end(), app), Apps().end()); }

CAppBase* CAppManager::GetMainApp() { return Apps().empty() ? nullptr : Apps().front(); }

bool CAppManager::Pump() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Outside QCoreApplication::exec nothing else deletes what deleteLater left.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Walks a copy, so a message handler that registers or unregisters an application cannot
  // invalidate the iteration.
  for (CAppBase* app : std::vector<CAppBase*>(Apps()))
    if (CMainWindow* window = app->GetMyWindow()) window->DeliverPostedMessages();
  // Looked up after delivery, so a close handled just above already counts in this turn's answer.
  CAppBase* main = GetMainApp();
  return main && main->IsValid();
}

void CAppManager::WaitMessage() { QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents); }
