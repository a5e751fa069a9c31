// CKitApplication: the platform's application object (Qt's), made once in
// main before any kit window, timer or dialog, and gone when main ends.
// The program's arguments are its own: the platform sees none of them.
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
  char* argv_[2];
  std::unique_ptr<QApplication> application_;
};
