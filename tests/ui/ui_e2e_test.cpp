// The player window on a real X server with the real program: the popup
// menu with its options, the command line filling the playlist, and the
// playlist window saving what it shows.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "support/temp_folder.h"
#include "x_tools.h"
#include "xvfb_session.h"

namespace {

namespace fs = std::filesystem;

// The suite's displays: the first one that no other server holds.
constexpr int kDisplays[] = {94, 95};

bool IsDisplayTaken(int number) {
  std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
  long pid = 0;
  return (lock >> pid) && pid > 0 && kill(static_cast<pid_t>(pid), 0) == 0;
}

// Enabled items from the top with nothing open: 開く..., 再生, 停止,
// スキン変更, プレイヤー変更, プレイリスト, 最小化, オプション.
constexpr int kToPlaylist = 6;
constexpr int kToOptions = 8;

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
    for (int number : kDisplays) {
      if (IsDisplayTaken(number)) continue;
      x_ = std::make_unique<XvfbSession>(number, 1024, 768, true);
      if (x_->Start()) return;
      x_.reset();
    }
  }
  static void TearDownTestSuite() { x_.reset(); }

  // The program in a folder of its own, with its players and pictures, so
  // its settings and its single-instance name are this test's alone.
  void SetUp() override {
    if (!x_) GTEST_SKIP() << "no free display for Xvfb with openbox";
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
  Geometry GeometryOf(const std::string& window) const { return ClientAreaOf(*x_, window); }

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

  // The popup menu's "プレイリスト"; the list window's id.
  std::string ShowPlaylistWindow() {
    OpenPopupMenu();
    Keys(Down(kToPlaylist) + " key Return");
    const std::string list = x_->WaitForWindow("playlist");
    SleepMs(300);
    return list;
  }

  // The list window's "ファイル" -> "保存", then the save dialog takes a name.
  void SavePlaylist(const std::string& list, const std::string& path, const std::string& shot = "") {
    const Geometry g = GeometryOf(list);
    x_->Run("xdotool mousemove " + std::to_string(g.x + 20) + " " + std::to_string(g.y + 10) +
            " sleep 0.1 click 1 sleep 0.4 key Down sleep 0.1 key Down sleep 0.1 key Return sleep 1");
    if (!shot.empty()) Screenshot(shot);
    std::string dialog = x_->Run("xdotool search --onlyvisible --name '保存|Save' | head -1");
    while (!dialog.empty() && dialog.back() == '\n') dialog.pop_back();
    ASSERT_FALSE(dialog.empty()) << "the save dialog did not appear";
    x_->Run("xdotool windowactivate --sync " + dialog + " sleep 0.3");
    x_->Run("xdotool type --delay 20 '" + path + "'");
    x_->Run("xdotool sleep 0.2 key Return sleep 0.8");
  }

  // Drags the files from the helper window and drops them at a point.
  void DropFiles(const std::vector<std::string>& files, int x, int y) {
    std::vector<std::string> arguments{(BuildDir() / "tests" / "bramble_drag_source").string()};
    arguments.insert(arguments.end(), files.begin(), files.end());
    ChildProcess source(arguments, {"DISPLAY=" + x_->Display(), "QT_QPA_PLATFORM=xcb"});
    const std::string window = x_->WaitForWindow("drag-source");
    ASSERT_FALSE(window.empty()) << "the drag source did not appear";
    SleepMs(300);
    const Geometry g = GeometryOf(window);
    std::ostringstream command;
    command << "xdotool mousemove " << g.x + 40 << " " << g.y + 40 << " sleep 0.2 mousedown 1 sleep 0.3";
    for (int step = 1; step <= 8; ++step)
      command << " mousemove " << g.x + 40 + (x - g.x - 40) * step / 8 << " "
              << g.y + 40 + (y - g.y - 40) * step / 8 << " sleep 0.1";
    command << " sleep 0.3 mouseup 1 sleep 1.5";
    x_->Run(command.str());
  }

  std::string MakeSound(const std::string& path, int frequency = 440) {
    const std::string source = "sine=frequency=" + std::to_string(frequency) + ":duration=1";
    EXPECT_EQ(std::system(("ffmpeg -loglevel error -y -f lavfi -i " + source + " '" + path + "'").c_str()),
              0);
    return path;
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
  fs::create_directories(temp_.Path() + "my music");
  const std::string song = MakeSound(temp_.Path() + "my music/first song.mp3");
  MakeSound((folder_ / "next.wav").string());
  MakeSound((folder_ / "last.wav").string());
  std::ofstream(folder_ / "list.m3u", std::ios::binary) << "#EXTM3U\r\nnext.wav\r\nlast.wav\r\n";
  Launch({song, "list.m3u"});

  const std::string list = ShowPlaylistWindow();
  ASSERT_FALSE(list.empty()) << "the playlist window did not appear";
  Screenshot("ui-playlist.png");
  const std::string saved = temp_.Path() + "saved.m3u";
  SavePlaylist(list, saved, "ui-save-dialog.png");
  EXPECT_EQ(ReadFile(saved), song + "\r\nnext.wav\r\nlast.wav\r\n");

  // Esc hides the list window; the player's menu is reachable again.
  x_->Run("xdotool windowactivate --sync " + list + " sleep 0.2 key Escape sleep 0.4");
  EXPECT_TRUE(x_->Run("xdotool search --onlyvisible --name '^playlist$'").empty());
  ExitFromTheMenu();
}

// With a movie open, the desktop mode is on the menu; from there the window
// mode comes back. Enabled items with a movie in the window: 開く...,
// 再生, 停止, スキン変更, プレイヤー変更, プレイリスト, フルスクリーン,
// 全画面化; on the desktop: 開く..., 再生, 停止, プレイリスト, ウィンドウモード.
TEST_F(PlayerWindowOnX, MovieEnablesTheDesktopModeAndTheWindowModeReturns) {
  const std::string movie = temp_.Path() + "movie.avi";
  ASSERT_EQ(std::system(("ffmpeg -loglevel error -y -f lavfi -i testsrc=duration=5:size=160x120:rate=10 "
                         "-c:v mjpeg '" +
                         movie + "'")
                            .c_str()),
            0);
  Launch({movie});
  SleepMs(500);
  const Geometry window = GeometryOf(window_);
  OpenPopupMenu();
  Screenshot("ui-menu-movie.png");
  Keys(Down(8) + " key Return sleep 1");
  const Geometry desktop = GeometryOf(window_);
  EXPECT_EQ(desktop.width, 1024);
  EXPECT_EQ(desktop.height, 768);

  OpenPopupMenu();
  Screenshot("ui-menu-desktop.png");
  Keys(Down(5) + " key Return sleep 1");
  const Geometry back = GeometryOf(window_);
  EXPECT_EQ(back.width, window.width);
  EXPECT_EQ(back.height, window.height);
  ExitFromTheMenu();
}

// "プレイヤー変更" lists the installed players; choosing one that is not the
// current one gives the window that player's size at once, and the choice
// is saved at exit. Of its first two entries at least one is not current.
TEST_F(PlayerWindowOnX, ChoosingAnotherPlayerReadsItsSkinAtOnce) {
  Launch();
  const Geometry first = GeometryOf(window_);
  OpenPopupMenu();
  Keys(Down(5) + " key Right sleep 0.3");
  Screenshot("ui-menu-players.png");
  Keys("key Return sleep 1");
  Geometry now = GeometryOf(window_);
  if (now.width == first.width && now.height == first.height) {
    OpenPopupMenu();
    Keys(Down(5) + " key Right sleep 0.3 key Down sleep 0.1 key Return sleep 1");
    now = GeometryOf(window_);
  }
  EXPECT_TRUE(now.width != first.width || now.height != first.height);
  ExitFromTheMenu();
  EXPECT_EQ(ReadFile(folder_ / "setting.ini").find("player=default"), std::string::npos);
}

// Files dropped on the player replace the list; files dropped on the list
// window are appended to it.
TEST_F(PlayerWindowOnX, DropsReplaceOrExtendThePlaylist) {
  const std::string a = MakeSound(temp_.Path() + "a.wav");
  const std::string b = MakeSound(temp_.Path() + "b.wav");
  const std::string c = MakeSound(temp_.Path() + "c.wav");
  MakeSound((folder_ / "old.wav").string());
  Launch({"old.wav"});

  const Geometry player = GeometryOf(window_);
  DropFiles({a, b}, player.x + player.width / 2, player.y + player.height / 2);
  const std::string list = ShowPlaylistWindow();
  ASSERT_FALSE(list.empty()) << "the playlist window did not appear";
  const Geometry shown = GeometryOf(list);
  DropFiles({c}, shown.x + shown.width / 2, shown.y + shown.height / 2);
  Screenshot("ui-playlist-dropped.png");

  const std::string saved = temp_.Path() + "dropped.m3u";
  SavePlaylist(list, saved);
  EXPECT_EQ(ReadFile(saved), a + "\r\n" + b + "\r\n" + c + "\r\n");
  x_->Run("xdotool windowactivate --sync " + list + " sleep 0.2 key Escape sleep 0.4");
  ExitFromTheMenu();
}

}  // namespace
