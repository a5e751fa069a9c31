/*
 * Requests queue in jobs_, where the thread reads them one by one with the lock released and
 * stores each result in its job. A posted message then brings the UI thread to DeliverReady, which
 * takes finished jobs off the front. The lock guards the queue and the quit flag; cancel_ is
 * atomic because the expansion polls it unlocked.
 */
#include "ui/playlist/expansion_worker.h"

#include <algorithm>

#include "kit/window/window.h"

CExpansionWorker::CExpansionWorker(CWindow& window) : window_(window) {
  window_.AddHook(this);
  thread_ = std::thread([this] { Run(); });
}

CExpansionWorker::~CExpansionWorker() {
  {
    // Set under the lock, so the thread cannot miss the change between testing quit_ and going to
    // sleep.
    std::lock_guard guard(lock_);
    quit_ = true;
    cancel_ = true;
  }
  wake_.notify_all();
  thread_.join();
  // Only after the join, when the thread can post no more messages.
  window_.RemoveHook(this);
}

void CExpansionWorker::Expand(std::vector<std::string> names, Done done) {
  {
    std::lock_guard guard(lock_);
    jobs_.push_back(Job{nextId_++, std::move(names), std::move(done), std::nullopt});
  }
  wake_.notify_all();
}

void CExpansionWorker::CancelAll() {
  std::lock_guard guard(lock_);
  jobs_.clear();
  cancel_ = true;
}

int CExpansionWorker::GetPendingCount() const {
  std::lock_guard guard(lock_);
  return static_cast<int>(jobs_.size());
}

void CExpansionWorker::Run() {
  std::unique_lock guard(lock_);
  for (;;) {
    const auto unread = [this] {
      return std::find_if(jobs_.begin(), jobs_.end(), [](const Job& job) { return !job.result; });
    };
    wake_.wait(guard, [&] { return quit_ || unread() != jobs_.end(); });
    if (quit_) return;
    const std::uint64_t id = unread()->id;
    // A copy, because CancelAll may destroy the job while the lock is released.
    const std::vector<std::string> names = unread()->names;
    // Clears what an earlier CancelAll left set, which would otherwise stop this new job.
    cancel_ = false;
    guard.unlock();
    Expansion expansion = ExpandNames(names, &cancel_);
    guard.lock();
    // Searched again by id, since the queue may have changed and old iterators are invalid.
    const auto job = std::find_if(jobs_.begin(), jobs_.end(), [id](const Job& each) { return each.id == id; });
    if (job == jobs_.end()) continue;  // cancelled meanwhile
    job->result = std::move(expansion);
    window_.PostMessage(WM_APP_NAMES_EXPANDED);
  }
}

LRESULT CExpansionWorker::WndProc(HWND, UINT message, WPARAM, LPARAM) {
  if (message != WM_APP_NAMES_EXPANDED) return 0;
  DeliverReady();
  return 1;
}

// One at a time and without the lock: a callback may ask for more.
void CExpansionWorker::DeliverReady() {
  for (;;) {
    Job job;
    {
      std::lock_guard guard(lock_);
      // A finished job waits behind an unfinished one, which keeps the order of asking.
      if (jobs_.empty() || !jobs_.front().result) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job.done(std::move(*job.result));
  }
}
