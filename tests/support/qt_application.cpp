// One QApplication for every test of a suite (the offscreen platform, as
// the suites run), made before the first test and deleted after the last.
// It loads the program's translations from the build folder for the
// locale the suite runs in, as the program does.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "kit/app/ui_font.h"

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "bramble-test";
    static char* argv[] = {name, nullptr};
    application_ = new QApplication(argc, argv);
    const char* build = std::getenv("BRAMBLE_BUILD_DIR");
    LoadUserLanguage(std::string(build != nullptr ? build : ".") + "/translations");
  }
  void TearDown() override { delete application_; }

 private:
  QApplication* application_ = nullptr;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
