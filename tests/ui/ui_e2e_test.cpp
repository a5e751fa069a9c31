// The player window on a real X server with the real program: the popup
// menu with its options, the command line filling the playlist, and the
// playlist window saving what it shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "kit_file/temp_folder.h"
#include "xvfb_session.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDisplay = 94;

struct Geometry {
  int x = -1, y = -1, width = -1, height = -1;
};

fs::path BuildDir() { return fs::path(std::getenv("BRAMBLE_BUILD_DIR")); }

fs::path ShotFolder() {
  const fs::path folder = BuildDir() / "tests" / "e2e-shots";
  fs::create_directories(folder);
  return folder;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class PlayerWindowOnX : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    x_ = std::make_unique<XvfbSession>(kDisplay, 1024, 768, true);
    if (!x_->Start()) x_.reset();
  }
  static void TearDownTestSuite() { x_.reset(); }

  // The program in a folder of its own, with its players and pictures, so
  // its settings and its single-instance name are this test's alone.
  void SetUp() override {
    if (!x_) GTEST_SKIP() << "no Xvfb with openbox on :" << kDisplay;
    const fs::path program = BuildDir() / "bramble";
    if (!fs::exists(program)) GTEST_SKIP() << "the program is not part of this build";
    folder_ = temp_.Path() + "program/";
    fs::create_directories(folder_);
    fs::copy(program, folder_ / "bramble");
    fs::copy(BuildDir() / "player", folder_ / "player", fs::copy_options::recursive);
    fs::copy(BuildDir() / "skin", folder_ / "skin", fs::copy_options::recursive);
  }

  void Launch(std::vector<std::string> arguments = {}) {
    arguments.insert(arguments.begin(), (folder_ / "bramble").string());
    program_ = std::make_unique<ChildProcess>(
        arguments,
        std::vector<std::string>{"DISPLAY=" + x_->Display(), "QT_QPA_PLATFORM=xcb", "SDL_AUDIODRIVER=dummy",
                                 "BRAMBLE_AUDIO_SINK=fakesink sync=true"});
    window_ = x_->WaitForWindow("Bramble");
    ASSERT_FALSE(window_.empty()) << "the player window did not appear";
    SleepMs(500);
  }

  // The client area on the screen (xwininfo's absolute corner is right
  // under a window manager's frame, too).
  Geometry GeometryOf(const std::string& window) const {
    std::istringstream lines(x_->Run("xwininfo -id " + window));
    Geometry g;
    std::string line;
    while (std::getline(lines, line)) {
      const auto colon = line.find(':');
      if (colon == std::string::npos) continue;
      const int value = std::atoi(line.c_str() + colon + 1);
      if (line.find("Absolute upper-left X") != std::string::npos) g.x = value;
      if (line.find("Absolute upper-left Y") != std::string::npos) g.y = value;
      if (line.find("Width") != std::string::npos) g.width = value;
      if (line.find("Height") != std::string::npos) g.height = value;
    }
    return g;
  }

  // Right-clicks the middle of the player; the popup menu opens there.
  void OpenPopupMenu() {
    const Geometry g = GeometryOf(window_);
    x_->Run("xdotool mousemove " + std::to_string(g.x + g.width / 2) + " " +
            std::to_string(g.y + g.height / 2) + " sleep 0.1 click 3 sleep 0.5");
  }
  // Walks the menu with the arrow keys (grayed items are passed over).
  void Keys(const std::string& keys) { x_->Run("xdotool " + keys + " sleep 0.3"); }
  static std::string Down(int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += " key Down sleep 0.05";
    return keys;
  }
  void Screenshot(const std::string& name) {
    x_->Run("import -window root " + (ShotFolder() / name).string());
  }

  // "終了" is the menu's last item.
  void ExitFromTheMenu() {
    OpenPopupMenu();
    Keys("key Up sleep 0.1 key Return");
    EXPECT_EQ(program_->Wait(5000), 0);
  }

  static std::unique_ptr<XvfbSession> x_;
  TempFolder temp_;
  fs::path folder_;
  std::unique_ptr<ChildProcess> program_;
  std::string window_;
};
std::unique_ptr<XvfbSession> PlayerWindowOnX::x_;

// Enabled items from the top with nothing open: 開く..., 再生, 停止,
// スキン変更, プレイヤー変更, プレイリスト, 最小化, オプション.
constexpr int kToPlaylist = 6;
constexpr int kToOptions = 8;

TEST_F(PlayerWindowOnX, LoopOptionFromTheMenuIsCheckedAndSavedAtExit) {
  Launch();
  OpenPopupMenu();
  Screenshot("ui-menu.png");
  Keys(Down(kToOptions) + " key Right sleep 0.2 key Return");
  OpenPopupMenu();
  Keys(Down(kToOptions) + " key Right");
  Screenshot("ui-menu-options.png");
  Keys("key Escape sleep 0.1 key Escape");
  ExitFromTheMenu();
  const std::string settings = ReadFile(folder_ / "setting.ini");
  EXPECT_NE(settings.find("loop=1"), std::string::npos) << settings;
  EXPECT_NE(settings.find("repeat=0"), std::string::npos) << settings;
}

// A quoted path with a blank, then the bare name of a list beside the
// program: the list window shows the file, then the list's entries, and
// saves them in that order.
TEST_F(PlayerWindowOnX, CommandLineFillsThePlaylistInOrder) {
  const std::string song = temp_.Put("my music/first song.mp3", "");
  ASSERT_EQ(std::system(("ffmpeg -loglevel error -y -f lavfi -i sine=duration=1 '" + song + "'").c_str()), 0);
  for (const char* name : {"next.wav", "last.wav"})
    ASSERT_EQ(std::system(("ffmpeg -loglevel error -y -f lavfi -i sine=duration=1 '" +
                           (folder_ / name).string() + "'")
                              .c_str()),
              0);
  std::ofstream(folder_ / "list.m3u", std::ios::binary) << "#EXTM3U\r\nnext.wav\r\nlast.wav\r\n";
  Launch({song, "list.m3u"});

  OpenPopupMenu();
  Keys(Down(kToPlaylist) + " key Return");
  const std::string list = x_->WaitForWindow("playlist");
  ASSERT_FALSE(list.empty()) << "the playlist window did not appear";
  SleepMs(300);
  Screenshot("ui-playlist.png");

  // "ファイル" -> "保存", then the save dialog takes a name.
  const Geometry g = GeometryOf(list);
  x_->Run("xdotool mousemove " + std::to_string(g.x + 20) + " " + std::to_string(g.y + 10) +
          " sleep 0.1 click 1 sleep 0.4 key Down sleep 0.1 key Down sleep 0.1 key Return sleep 1");
  Screenshot("ui-save-dialog.png");
  std::string dialog = x_->Run("xdotool search --onlyvisible --name '保存|Save' | head -1");
  while (!dialog.empty() && dialog.back() == '\n') dialog.pop_back();
  ASSERT_FALSE(dialog.empty()) << "the save dialog did not appear";
  const std::string saved = temp_.Path() + "saved.m3u";
  x_->Run("xdotool windowactivate --sync " + dialog + " sleep 0.3");
  x_->Run("xdotool type --delay 20 '" + saved + "'");
  x_->Run("xdotool sleep 0.2 key Return sleep 0.8");
  EXPECT_EQ(ReadFile(saved), song + "\r\nnext.wav\r\nlast.wav\r\n");

  // Esc hides the list window; the player's menu is reachable again.
  x_->Run("xdotool windowactivate --sync " + list + " sleep 0.2 key Escape sleep 0.4");
  EXPECT_TRUE(x_->Run("xdotool search --onlyvisible --name '^playlist$'").empty());
  ExitFromTheMenu();
}

}  // namespace
