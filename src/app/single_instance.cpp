#include "app/single_instance.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "kit/app/app_base.h"
#include "kit/app/app_manager.h"
#include "kit/base/error_log.h"
#include "kit/mutex/guard_request.h"
#include "kit/mutex/mutex.h"
#include "kit/window/main_window.h"

namespace single_instance {

namespace {

constexpr const char* kShow = "show";
constexpr const char* kOpen = "open";
constexpr const char* kAdd = "add";
constexpr int kAttempts = 3;
constexpr auto kBetweenAttempts = std::chrono::milliseconds(100);

// The bytes an item adds to a request on the wire: its line.
std::size_t LineBytes(const std::string& item) { return guard_request::Encode({item}).size() - 1; }

// The files in requests the holder takes whole: "open" with the first
// ones (they replace the playlist), "add" with each further batch.
std::vector<CMutex::Request> RequestsFor(const std::vector<std::string>& files) {
  if (files.empty()) return {{kShow}};
  std::vector<CMutex::Request> requests{{kOpen}};
  std::size_t bytes = guard_request::Encode(requests.back()).size();
  for (const std::string& file : files) {
    const std::size_t line = LineBytes(file);
    if (line + LineBytes(kAdd) + 1 > guard_request::kMaxBytes) {
      CErrorLog::Out("single instance: a name of %zu bytes is no file name; left out", file.size());
      continue;
    }
    if (bytes + line > guard_request::kMaxBytes) {
      requests.push_back({kAdd});
      bytes = guard_request::Encode(requests.back()).size();
    }
    requests.back().push_back(file);
    bytes += line;
  }
  return requests;
}

void Answer(const CMutex::Request& request) {
  if (request.empty() || (request.front() != kShow && request.front() != kOpen && request.front() != kAdd)) return;
  CAppBase* app = CAppManager::GetMainApp();
  CMainWindow* window = app ? app->GetMyWindow() : nullptr;
  if (!window) return;
  window->ShowWindow(SW_SHOWNORMAL);
  if (request.front() == kShow || request.size() < 2) return;
  DropFiles drop{std::vector<std::string>(request.begin() + 1, request.end()), request.front() == kAdd};
  window->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(&drop));
}

// Hands the requests over one after the other.
CMutex::SendResult SendAll(CMutex& guard, const std::vector<CMutex::Request>& requests, int timeoutMs) {
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const CMutex::SendResult sent = guard.SendToOwner(requests[i], timeoutMs);
    if (sent == CMutex::kDelivered) continue;
    if (i == 0) return sent;
    // The holder plays the first ones already: a second player would only
    // play them again.
    CErrorLog::Out("single instance: the running copy took %zu of %zu parts of the file list", i, requests.size());
    break;
  }
  return CMutex::kDelivered;
}

}  // namespace

std::string GuardName(const std::string& executablePath) {
  std::string name = executablePath;
  std::replace(name.begin(), name.end(), '/', '+');
  return name;
}

bool HandOverToRunningCopy(CMutex& guard, const std::vector<std::string>& files, int timeoutMs) {
  const std::vector<CMutex::Request> requests = RequestsFor(files);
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
    switch (SendAll(guard, requests, timeoutMs)) {
      case CMutex::kDelivered:
        return true;
      case CMutex::kNoAnswer:
        CErrorLog::Out("single instance: the running copy does not answer; this copy runs on its own");
        return false;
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
