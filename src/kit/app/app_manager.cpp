/*
 * Keeps applications and extra windows as plain pointers it does not own, and runs Qt's event
 * queue by hand. A pump turn dispatches events, then carries out deferred deletions, then delivers
 * posted messages, and reads validity last, so a close handled in that turn already shows in its
 * answer.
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
  // A second registration of the same application changes nothing, so its place in the order
  // stays.
  if (std::find(Apps().begin(), Apps().end(), app) == Apps().end()) Apps().push_back(app);
}

void CAppManager::Unregister(CAppBase* app) { Apps().erase(std::remove(Apps().begin(), Apps().end(), app), Apps().end()); }

std::vector<CWindow*>& CAppManager::Windows() {
  static std::vector<CWindow*> windows;
  return windows;
}

void CAppManager::RegisterWindow(CWindow* window) { Windows().push_back(window); }

void CAppManager::UnregisterWindow(CWindow* window) {
  Windows().erase(std::remove(Windows().begin(), Windows().end(), window), Windows().end());
}

CAppBase* CAppManager::GetMainApp() { return Apps().empty() ? nullptr : Apps().front(); }

bool CAppManager::Pump() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Outside QCoreApplication::exec nothing else deletes what deleteLater left.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Both loops walk copies, since a handler may change the registry and invalidate iterators into
  // it.
  for (CAppBase* app : std::vector<CAppBase*>(Apps()))
    if (CMainWindow* window = app->GetMyWindow()) window->DeliverPostedMessages();
  for (CWindow* window : std::vector<CWindow*>(Windows())) window->DeliverPostedMessages();
  CAppBase* main = GetMainApp();
  return main && main->IsValid();
}

void CAppManager::WaitMessage() { QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents); }
