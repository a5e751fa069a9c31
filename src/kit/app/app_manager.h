// CAppManager: the registry of kit applications and the message pump.
//
// Pump takes every waiting event from the queue and dispatches it (Qt's
// dialogs, the playlist window among them, do their own keyboard
// navigation), delivers the windows' posted messages and the timers that
// are due (kit timers are Qt timers), and answers whether the main
// application is still valid. WaitMessage sleeps until
// the next event arrives and dispatches it: an idle program uses no
// processor time.
// UI thread only.
#pragma once

#include <vector>

class CAppBase;
class CWindow;

class CAppManager {
 public:
  static void Register(CAppBase* app);
  static void Unregister(CAppBase* app);
  // The first registered application, or null.
  static CAppBase* GetMainApp();

  // Windows besides the applications' main windows whose posted messages
  // the pump delivers too (tool windows), from their making to their end.
  static void RegisterWindow(CWindow* window);
  static void UnregisterWindow(CWindow* window);

  static bool Pump();
  static void WaitMessage();

 private:
  static std::vector<CAppBase*>& Apps();
  static std::vector<CWindow*>& Windows();
};
