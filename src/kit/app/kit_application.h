// CKitApplication: the platform's application object (Qt's), made once in
// main before any kit window, timer or dialog, and gone when main ends.
// The program's arguments are its own: the platform sees none of them.
// It runs natively on Wayland when WAYLAND_DISPLAY is set and Qt's Wayland
// plugin starts, else on X11; QT_QPA_PLATFORM, when set, chooses instead.
// It loads the texts of the user's language from the translations folder
// beside the executable.
// UI thread only.
#pragma once

#include <memory>

class QApplication;

class CKitApplication {
 public:
  explicit CKitApplication(char* programName);
  ~CKitApplication();
  CKitApplication(const CKitApplication&) = delete;
  CKitApplication& operator=(const CKitApplication&) = delete;

 private:
  int argc_ = 1;
  char* argv_[4];  // the program, and the platform Qt is asked for
  std::unique_ptr<QApplication> application_;
};
