// CDesktopNotifier: short messages shown by the desktop's notification
// server (org.freedesktop.Notifications on the session bus), which leaves
// them on screen for a while without taking the keyboard. Kit service;
// the Qt D-Bus code is desktop_notifier.cpp.
// UI thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QObject;

class CDesktopNotifier {
 public:
  CDesktopNotifier();
  ~CDesktopNotifier();  // answers still to come are dropped
  CDesktopNotifier(const CDesktopNotifier&) = delete;
  CDesktopNotifier& operator=(const CDesktopNotifier&) = delete;

  // Shows summary and body under the application's name and icon.
  // onUnanswered runs when no server takes the message: at once without a
  // session bus, later (from the event loop) when the bus answers with an
  // error.
  void Notify(const std::string& summary, const std::string& body, std::function<void()> onUnanswered);

 private:
  std::unique_ptr<QObject> calls_;  // parent of the calls waiting for an answer
};
