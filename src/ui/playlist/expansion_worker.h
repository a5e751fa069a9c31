// CExpansionWorker: expands names (name_expansion.h) on a worker thread,
// so the window keeps drawing while a big folder is read. The worker posts
// WM_APP_NAMES_EXPANDED to the window; when the pump delivers it, the
// results that are ready go to their callbacks on the UI thread, in the
// order they were asked for. The worker is a hook of the window for as
// long as it lives.
// Expand, CancelAll and the callbacks: UI thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "kit/window/win_hook.h"
#include "ui/playlist/name_expansion.h"

class CWindow;

class CExpansionWorker : public CWinHook {
 public:
  using Done = std::function<void(Expansion&& expansion)>;

  explicit CExpansionWorker(CWindow& window);
  ~CExpansionWorker() override;
  CExpansionWorker(const CExpansionWorker&) = delete;
  CExpansionWorker& operator=(const CExpansionWorker&) = delete;

  void Expand(std::vector<std::string> names, Done done);
  // Forgets every request whose result has not been delivered; the one
  // being read stops soon.
  void CancelAll();
  // Requests not yet delivered.
  int GetPendingCount() const;

  LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct Job {
    std::uint64_t id;
    std::vector<std::string> names;
    Done done;
    std::optional<Expansion> result;
  };

  void Run();
  void DeliverReady();

  CWindow& window_;
  mutable std::mutex lock_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;  // in the order asked; read ones hold their result
  std::uint64_t nextId_ = 1;
  bool quit_ = false;
  std::atomic<bool> cancel_{false};
  std::thread thread_;
};
