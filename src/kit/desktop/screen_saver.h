// CScreenSaverInhibitor: holds off the desktop's screen saver and screen
// blanking (org.freedesktop.ScreenSaver on the session bus) while held,
// as long as such a service exists; without one, holding does nothing.
// Kit service; the Qt D-Bus code is screen_saver.cpp.
// UI thread only.
#pragma once

#include <memory>
#include <string>

class QObject;

class CScreenSaverInhibitor {
 public:
  // reason: what the desktop may show as the cause.
  explicit CScreenSaverInhibitor(std::string reason);
  ~CScreenSaverInhibitor();  // lets go
  CScreenSaverInhibitor(const CScreenSaverInhibitor&) = delete;
  CScreenSaverInhibitor& operator=(const CScreenSaverInhibitor&) = delete;

  // Holds or lets go; the bus is asked only when this changes.
  void SetHeld(bool held);
  bool IsHeld() const { return held_; }

 private:
  void Inhibit();
  void UnInhibit(unsigned cookie);

  std::string reason_;
  bool held_ = false;
  unsigned cookie_ = 0;            // the service's token while it holds; 0 = none
  std::unique_ptr<QObject> calls_;  // parent of the request waiting for its token
};
