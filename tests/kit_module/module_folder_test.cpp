// Which module a program loads, seen from outside: bramble-skin importing a
// classic skin needs the module "zip". A module of another build is
// refused and the import fails as it does without the module, never with
// a crash; a module anywhere but the program's own module folder is never
// loaded at all, so its constructor never runs.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "classic_skin_fixture.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Build() { return std::getenv("BRAMBLE_BUILD_DIR"); }

std::string OtherBuildFolder(const std::string& kind) { return Build() + "/tests/kit_module/" + kind; }

// The exit code of `program import Blue.wsz players/Blue/` run in folder,
// whose log.txt gets the log, with environment (NAME=VALUE ...) added to
// one without BRAMBLE_MODULE_DIR; 128 and more when it died by a signal.
int Import(const TempFolder& folder, const std::string& program, const std::string& environment) {
  const std::string command = "cd '" + folder.Path() + "' && env -u BRAMBLE_MODULE_DIR LC_ALL=C BRAMBLE_LOG=log.txt " +
                              environment + " '" + program + "' import Blue.wsz players/Blue/ >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class ModuleFolder : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(classic_fixture::WriteArchive(folder_.Path("Blue.wsz"))); }
  TempFolder folder_;
};

TEST_F(ModuleFolder, ModulesOfOtherBuildsAreRefusedWithoutACrash) {
  for (const char* kind : {"other_interface", "unrecorded"}) {
    std::filesystem::remove(folder_.Path("log.txt"));
    EXPECT_EQ(Import(folder_, Build() + "/bramble-skin", "BRAMBLE_MODULE_DIR=" + OtherBuildFolder(kind)), 1) << kind;
    EXPECT_FALSE(fs::exists(folder_.Path("players/Blue"))) << kind;
    EXPECT_NE(folder_.Get("log.txt").find("module: " + OtherBuildFolder(kind) + "/bramble-zip.so is refused: it "),
              std::string::npos)
        << folder_.Get("log.txt");
  }
  EXPECT_EQ(Import(folder_, Build() + "/bramble-skin", ""), 0) << folder_.Get("log.txt");
  EXPECT_TRUE(fs::exists(folder_.Path("players/Blue/layout.txt")));
}

// A copy of the program in program/ of a shared folder: modules planted in
// the folders an older loader tried, or that lie near, stay unloaded; the
// program's own modules/ is the one folder read.
TEST_F(ModuleFolder, OnlyTheProgramsOwnModuleFolderIsRead) {
  fs::create_directories(folder_.Path("program"));
  fs::copy_file(Build() + "/bramble-skin", folder_.Path("program/bramble-skin"));
  const std::string planted = OtherBuildFolder("planted") + "/bramble-zip.so";
  for (const char* near : {"program/", "lib/bramble/", "lib/bramble/modules/", "", "modules/"}) {
    fs::create_directories(folder_.Path(near));
    fs::copy_file(planted, folder_.Path(std::string(near) + "bramble-zip.so"));
  }
  const std::string mark = "BRAMBLE_PLANTED_MARK=" + folder_.Path("mark");
  EXPECT_EQ(Import(folder_, folder_.Path("program/bramble-skin"), mark), 1);
  EXPECT_FALSE(fs::exists(folder_.Path("mark")));
  EXPECT_NE(folder_.Get("log.txt").find("module: bramble-zip.so is missing from " + folder_.Path("program/modules/")),
            std::string::npos)
      << folder_.Get("log.txt");

  // Planted in that folder, it is loaded (its constructor runs), and
  // refused before it is used.
  fs::create_directories(folder_.Path("program/modules"));
  fs::copy_file(planted, folder_.Path("program/modules/bramble-zip.so"));
  EXPECT_EQ(Import(folder_, folder_.Path("program/bramble-skin"), mark), 1);
  EXPECT_TRUE(fs::exists(folder_.Path("mark")));
  EXPECT_NE(folder_.Get("log.txt").find("program/modules/bramble-zip.so is refused: it has no ABI record"),
            std::string::npos)
      << folder_.Get("log.txt");
}

}  // namespace
