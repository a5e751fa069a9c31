// The player's error log names the file, line and reason of what is wrong
// with a layout, besides the reader's own line.
#include <gtest/gtest.h>

#include <cstdlib>

#include "kit/app/headless_app.h"
#include "skin/player.h"
#include "skin_test_folder.h"
#include "support/log_file.h"

namespace {

const LogFile kLog;
const bool kInEnglish = setenv("LC_ALL", "C", 1) == 0;

TEST(PlayerLog, ALayoutThatFailsIsExplainedWithItsFileAndLine) {
  SkinTestFolder folder;
  folder.Put("player/default/layout.txt",
               "#window 20, 10\n#movie 0, 0, 0, 0\n#main_window back.bmp, 0, 0, 20, 10, 0\n");
  CHeadlessApp app;
  CPlayer player(&app, nullptr);
  EXPECT_FALSE(player.Init());
  const std::string log = kLog.Text();
  const std::string layout = folder.Path("player/default/layout.txt");
  EXPECT_NE(log.find("CPlayer::ReadPlayerLayoutで3行目でエラー\n"), std::string::npos) << log;
  EXPECT_NE(log.find(layout + ":3: error: #main_window needs 6 numbers: number 6 is missing or not a number\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(layout + ": note: the lines end with LF alone"), std::string::npos) << log;
}

}  // namespace
