/*
 * Decides whether this process becomes the running copy or passes its files to one that already
 * holds the guard. The request is a list of strings: a verb, then any file names. RequestFor
 * builds it in the second start, and Answer, installed through ServeRequests, takes it apart in
 * the running copy, so the two must change together.
 */
#include "app/single_instance.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "kit/app/app_base.h"
#include "kit/app/app_manager.h"
#include "kit/base/error_log.h"
#include "kit/mutex/mutex.h"
#include "kit/window/main_window.h"

namespace single_instance {

namespace {

constexpr const char* kShow = "show";
constexpr const char* kOpen = "open";
constexpr int kAttempts = 3;
constexpr auto kBetweenAttempts = std::chrono::milliseconds(100);

// No files gives {show}; files a and b give {open, a, b}.
CMutex::Request RequestFor(const std::vector<std::string>& files) {
  if (files.empty()) return {kShow};
  CMutex::Request request{kOpen};
  request.insert(request.end(), files.begin(), files.end());
  return request;
}

void Answer(const CMutex::Request& request) {
  if (request.empty() || (request.front() != kShow && request.front() != kOpen)) return;
  CAppBase* app = CAppManager::GetMainApp();
  CMainWindow* window = app ? app->GetMyWindow() : nullptr;
  if (!window) return;
  window->ShowWindow(SW_SHOWNORMAL);
  if (request.front() != kOpen || request.size() < 2) return;
  // The message carries a pointer to this local object, so it has to be sent and handled before
  // Answer returns; a posted message would outlive it.
  DropFiles drop{std::vector<std::string>(request.begin() + 1, request.end())};
  window->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(&drop));
}

}  // namespace

std::string GuardName(const std::string& executablePath) {
  std::string name = executablePath;
  std::replace(name.begin(), name.end(), '/', '+');
  return name;
}

bool HandOverToRunningCopy(CMutex& guard, const std::vector<std::string>& files, int timeoutMs) {
  const CMutex::Request request = RequestFor(files);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    switch (guard.Create()) {
      case CMutex::kCreated:
        return false;
      case CMutex::kFailed:
        CErrorLog::Out("single instance: no guard to be had; this copy runs on its own");
        return false;
      case CMutex::kExisted:
        break;
    }
    switch (guard.SendToOwner(request, timeoutMs)) {
      case CMutex::kDelivered:
        return true;
      case CMutex::kNoAnswer:
        CErrorLog::Out("single instance: the running copy does not answer; this copy runs on its own");
        return false;
      // Only this outcome loops: the next round calls Create again, which may now win the guard,
      // and otherwise repeats the request.
      case CMutex::kNoHolder:
        break;  // it is starting or ending: its guard is free or listens soon
    }
    std::this_thread::sleep_for(kBetweenAttempts);
  }
  CErrorLog::Out("single instance: the running copy cannot be reached; this copy runs on its own");
  return false;
}

void ServeRequests(CMutex& guard) { guard.SetOnRequest(Answer); }

}  // namespace single_instance
