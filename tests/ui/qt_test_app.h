// One QApplication for a test program (offscreen platform).
#pragma once

#include <QApplication>

inline void EnsureQtApplication() {
  static int argc = 1;
  static char name[] = "test_ui";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance() == nullptr) new QApplication(argc, argv);
}
