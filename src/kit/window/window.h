// CWindow: a top-level window as the program sees it. The message chain
// and the posted-message queue live here, in plain C++; the platform part
// (showing, minimizing, the cursor, the screen) is implemented over Qt by
// the application kit, and by small fakes in tests.
//
// Threads: SendMessage, the pump and every hook run on the UI thread.
// PostMessage may be called from any thread. The hook list is guarded so a
// hook may add or remove hooks while a message is being dispatched.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "kit/base/rect.h"
#include "kit/window/win_hook.h"

class IAccessibleControls;
enum class AccessibleChange;

class CWindow {
 public:
  virtual ~CWindow() = default;

  void AddHook(CWinHook* hook);
  void RemoveHook(CWinHook* hook);

  // Runs the message through the chain now; returns the first non-zero
  // result of a hook, else 0.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // Queues the message for the pump; wakes the UI thread.
  void PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // Dispatches every queued message (called by the pump). Returns the count.
  int DeliverPostedMessages();

  // Platform part.
  virtual void ShowWindow(int command) = 0;  // SW_* values
  virtual bool IsMinimized() const = 0;
  virtual bool IsVisible() const = 0;
  virtual bool IsForeground() const = 0;     // the active window of the desktop
  virtual RECT GetScreenRect() const = 0;    // the window's frame on the screen
  virtual POINT GetCursorScreenPos() const = 0;
  virtual POINT GetScreenSize() const = 0;   // SM_CXSCREEN, SM_CYSCREEN
  // The cursor switch: shows or hides the system cursor over the window,
  // calling the platform only when the state changes.
  void ShowCursorState(bool shown);
  bool IsCursorShown() const { return cursorShown_; }
  // The window's title (the taskbar, window switchers, screen readers);
  // the platform is told only when it changes.
  void SetCaption(const std::string& caption);
  const std::string& GetCaption() const { return caption_; }
  // Assistive technology (kit/accessible): the controls the window draws
  // itself (not owned; null: none), and what changed about control index.
  virtual void SetAccessibleControls(IAccessibleControls*) {}
  virtual void NotifyAccessible(AccessibleChange, int /*index*/) {}

 protected:
  virtual void ApplyCursor(bool shown) = 0;
  virtual void ApplyCaption(const std::string& /*caption*/) {}
  virtual void WakeUp() {}

 private:
  struct Posted {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  std::recursive_mutex hookLock_;
  std::vector<CWinHook*> hooks_;
  std::mutex queueLock_;
  std::deque<Posted> queue_;
  bool cursorShown_ = true;
  std::string caption_;
};
