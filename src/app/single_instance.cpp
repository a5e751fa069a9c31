#include "app/single_instance.h"

#include <algorithm>

#include "kit/app/app_base.h"
#include "kit/app/app_manager.h"
#include "kit/base/error_log.h"
#include "kit/mutex/mutex.h"
#include "kit/window/main_window.h"

namespace single_instance {

namespace {
constexpr const char* kShowRequest = "show";
}

std::string GuardName(const std::string& executablePath) {
  std::string name = executablePath;
  std::replace(name.begin(), name.end(), '/', '+');
  return name;
}

bool HandOverToRunningCopy(CMutex& guard) {
  // Twice: a copy that was ending as we asked frees the guard meanwhile.
  for (int attempt = 0; attempt < 2; ++attempt) {
    switch (guard.Create()) {
      case CMutex::kCreated:
        return false;
      case CMutex::kFailed:
        return false;  // no guard to be had: run on
      case CMutex::kExisted:
        break;
    }
    switch (guard.SendToOwner(kShowRequest)) {
      case CMutex::kDelivered:
        return true;
      case CMutex::kForeignHolder:
        CErrorLog::Out("single instance: the guard is held by another user");
        return false;
      case CMutex::kNoAnswer:
        break;
    }
  }
  return true;  // a copy holds the guard but does not answer
}

void ServeShowRequests(CMutex& guard) {
  guard.SetOnRequest([](const std::string& request) {
    if (request != kShowRequest) return;
    CAppBase* app = CAppManager::GetMainApp();
    if (app && app->GetMyWindow()) app->GetMyWindow()->ShowWindow(SW_SHOWNORMAL);
  });
}

}  // namespace single_instance
