// The player's error log names the file, line and reason of what is wrong
// with a layout, besides the reader's own line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fake_app.h"
#include "skin/player.h"
#include "skin_test_folder.h"

namespace {

// The log goes to a file of this test's own, in English, set before the
// first message is written.
const std::filesystem::path kLogFile =
    std::filesystem::temp_directory_path() / ("bramble-player-log-" + std::to_string(getpid()));
const bool kLogRedirected = [] {
  std::filesystem::remove(kLogFile);
  setenv("BRAMBLE_LOG", kLogFile.c_str(), 1);
  setenv("LC_ALL", "C", 1);
  return true;
}();

std::string LogText() {
  std::ifstream in(kLogFile);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(PlayerLog, ALayoutThatFailsIsExplainedWithItsFileAndLine) {
  SkinTestFolder folder;
  folder.Write("player/default/layout.txt",
               "#window 20, 10\n#movie 0, 0, 0, 0\n#main_window back.bmp, 0, 0, 20, 10, 0\n");
  FakeApp app;
  CPlayer player(&app, nullptr);
  EXPECT_FALSE(player.Init());
  const std::string log = LogText();
  const std::string layout = folder.Path("player/default/layout.txt");
  EXPECT_NE(log.find("CPlayer::ReadPlayerLayoutで3行目でエラー\n"), std::string::npos) << log;
  EXPECT_NE(log.find(layout + ":3: error: #main_window needs 6 numbers: number 6 is missing or not a number\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(layout + ": note: the lines end with LF alone"), std::string::npos) << log;
}

}  // namespace
