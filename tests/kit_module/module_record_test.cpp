// The ABI record: only this build's module of the name asked for is used;
// a module of another build, one without a record and another module
// under the name are refused with one log line naming the file and why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit/module/module_load.h"
#include "kit/module/module_record.h"
#include "module_log.h"

namespace {

std::string Built(const std::string& file) { return std::string(std::getenv("BRAMBLE_MODULE_DIR")) + "/" + file; }
std::string OtherBuild(const std::string& folder) {
  return std::string(std::getenv("BRAMBLE_BUILD_DIR")) + "/tests/kit_module/" + folder + "/bramble-zip.so";
}

TEST(ModuleRecord, ThisBuildsModulesAreTheOnlyOnesUsed) {
  for (const char* name : {"zip", "sdl", "sndfile", "fluidsynth", "ffmpeg", "gstreamer"}) {
    EXPECT_NE(module::ExpectedAbi(name), 0u) << name;
    EXPECT_NE(module::LoadFile(Built("bramble-" + std::string(name) + ".so"), name), nullptr) << name << moduleLog.Text();
  }
  EXPECT_EQ(module::ExpectedAbi("planted"), 0u);
}

struct Stranger {
  std::string path;
  const char* name;  // the module it is loaded as
  std::string reason;
};

TEST(ModuleRecord, ModulesOfOtherBuildsOrNamesAreRefused) {
  const Stranger strangers[] = {
      {OtherBuild("other_interface"), "zip", "it was built from other interface headers (ABI "},
      {OtherBuild("unrecorded"), "zip", "it has no ABI record (a module of an older build)"},
      {Built("bramble-sdl.so"), "zip", "it is the module \"sdl\""},
      {Built("bramble-sndfile.so"), "fluidsynth", "it is the module \"sndfile\""},
  };
  for (const Stranger& stranger : strangers) {
    ASSERT_TRUE(std::filesystem::exists(stranger.path)) << stranger.path;
    EXPECT_EQ(module::LoadFile(stranger.path, stranger.name), nullptr) << stranger.path;
    EXPECT_NE(moduleLog.Text().find("module: " + stranger.path + " is refused: " + stranger.reason), std::string::npos)
        << moduleLog.Text();
  }
}

}  // namespace
