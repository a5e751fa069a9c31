/*
 * Runs messages through the hook list at once, and queues posted ones until the pump sends them
 * through that same list. A recursive lock guards the hooks, and a separate plain lock is held
 * only while the queue is touched. Caption and cursor state are cached so that the platform calls
 * run only on a change.
 */
#include "kit/window/window.h"

#include <algorithm>

void CWindow::AddHook(CWinHook* hook) {
  std::lock_guard guard(hookLock_);
  hooks_.push_back(hook);
}

void CWindow::RemoveHook(CWinHook* hook) {
  std::lock_guard guard(hookLock_);
  // Drops every entry of this hook; an unknown hook changes nothing.
  hooks_.erase(std::remove(hooks_.begin(), hooks_.end(), hook), hooks_.end());
}

LRESULT CWindow::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  std::lock_guard guard(hookLock_);
  // A hook may unhook itself or others while it runs: walk a copy, and
  // skip hooks removed meanwhile.
  const std::vector<CWinHook*> chain = hooks_;
  for (CWinHook* hook : chain) {
    if (std::find(hooks_.begin(), hooks_.end(), hook) == hooks_.end()) continue;
    if (LRESULT result = hook->WndProc(this, message, wParam, lParam)) return result;
  }
  return 0;
}

void CWindow::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  {
    std::lock_guard guard(queueLock_);
    queue_.push_back({message, wParam, lParam});
  }
  WakeUp();
}

int CWindow::DeliverPostedMessages() {
  int delivered = 0;
  for (;;) {
    Posted next;
    {
      // Released before SendMessage, so a hook can post without deadlock; what it posts is
      // delivered in this same call.
      std::lock_guard guard(queueLock_);
      if (queue_.empty()) return delivered;
      next = queue_.front();
      queue_.pop_front();
    }
    SendMessage(next.message, next.wParam, next.lParam);
    ++delivered;
  }
}

void CWindow::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  ApplyCaption(caption);
}

void CWindow::ShowCursorState(bool shown) {
  if (shown == cursorShown_) return;
  cursorShown_ = shown;
  ApplyCursor(shown);
}
