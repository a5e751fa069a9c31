// Faults seen through the real window, with real pointer events under a
// window manager: clicks on a playing movie, the playlist window's first
// paint, Play with nothing open, a sound sink that runs ahead of the
// clock, and the window's class.
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "player_on_x.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Enabled items from the top of the popup menu.
constexpr int kToPlayWithNothingOpen = 5;  // 開く..., フォルダを開く..., 場所を開く..., 最近使ったファイル, 再生
constexpr int kToPlaylist = 10;            // with a file open: ... スキン変更, プレイヤー変更, プレイヤー一覧..., プレイリスト
constexpr int kToFullScreen = 11;          // with a movie open: ... プレイリスト, フルスクリーン
// The menu and the playlist window in their Japanese texts, whatever the
// environment the tests run in.
const std::vector<std::string> kJapanese{"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=ja_JP.UTF-8"};

// A rectangle of the default player, in client coordinates.
struct Part {
  int x, y, width, height;
  int srcX = 0, srcY = 0;  // where a button's picture lies in its image
};

// The numbers of a part of the default player's layout, in their order.
std::vector<int> NumbersOf(const fs::path& layout, const std::string& name) {
  std::ifstream in(layout);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(name + " ", 0) != 0) continue;
    std::vector<int> numbers;
    std::istringstream fields(line.substr(name.size() + 1));
    for (std::string field; std::getline(fields, field, ',');) {
      char* end = nullptr;
      const long value = std::strtol(field.c_str(), &end, 10);
      if (end != field.c_str()) numbers.push_back(static_cast<int>(value));
    }
    return numbers;
  }
  ADD_FAILURE() << name << " is not in " << layout;
  return {};
}

// A movie whose whole picture changes from frame to frame, ten a second.
std::string MakeMovie(const std::string& path, int seconds) {
  return MakeWithFfmpeg(path, "-f lavfi -i testsrc2=d=" + std::to_string(seconds) + ":s=160x120:r=10 -c:v mpeg4 -q:v 8");
}

class WindowFaults : public PlayerOnX {
 protected:
  fs::path Layout() const { return folder_ / "player" / "default" / "layout.txt"; }
  Part Movie() const {
    const std::vector<int> n = NumbersOf(Layout(), "#movie");
    return n.size() == 4 ? Part{n[0], n[1], n[2], n[3]} : Part{};
  }
  // A button's picture: image, source x, y, width, height, then its place.
  Part Button(const std::string& name) const {
    const std::vector<int> n = NumbersOf(Layout(), name);
    return n.size() == 6 ? Part{n[4], n[5], n[2], n[3], n[0], n[1]} : Part{};
  }
  Geometry OnScreen(const Part& part) const {
    const Geometry client = ClientArea(window_);
    return {client.x + part.x, client.y + part.y, part.width, part.height};
  }
  void MoveTo(int x, int y) const {
    x_->Run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.1");
  }
  // Onto the middle of an area in three steps, so the player draws a frame
  // for each.
  void HoverOver(const Geometry& area) const {
    for (int step = 3; step >= 1; --step) MoveTo(area.x + area.width / 2 + step, area.y + area.height / 2 + step);
  }

  // Looks at an area until its pixels change between two looks (moving) or
  // stay the same over 400 ms (still); false when 6 s pass first.
  bool WaitUntil(bool moving, const Geometry& area) const {
    const auto deadline = Clock::now() + std::chrono::seconds(6);
    std::string before = PixelsOf(*x_, area);
    while (Clock::now() < deadline) {
      SleepMs(moving ? 100 : 400);
      const std::string now = PixelsOf(*x_, area);
      if ((now != before) == moving) return true;
      before = now;
    }
    return false;
  }
  bool WaitUntilChanged(const Geometry& area, const std::string& before) const {
    for (const auto deadline = Clock::now() + std::chrono::seconds(4); Clock::now() < deadline; SleepMs(100))
      if (PixelsOf(*x_, area) != before) return true;
    return false;
  }

  // Which of two pictures of a button the screen shows: true when it
  // shows more pixels of the first than of the second. The pictures' own
  // colour key (their top-left pixel) is left out.
  bool ShowsRatherThan(const std::string& shown, const std::string& other) const {
    const std::string file = temp_.Path("button.png");
    if (!Screenshot(*x_, file)) return false;
    const QImage screen(QString::fromStdString(file));
    const QImage sheet(QString::fromStdString((folder_ / "player" / "default" / "buttons.bmp").string()));
    const Geometry at = OnScreen(Button(shown));
    auto matching = [&](const Part& picture) {
      const QRgb key = sheet.pixel(picture.srcX, picture.srcY);
      int count = 0;
      for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
          const QRgb pixel = sheet.pixel(picture.srcX + x, picture.srcY + y);
          if (pixel != key && screen.pixel(at.x + x, at.y + y) == pixel) ++count;
        }
      return count;
    };
    return matching(Button(shown)) > matching(Button(other));
  }
  bool WaitUntilShown(const std::string& shown, const std::string& other) const {
    for (const auto deadline = Clock::now() + std::chrono::seconds(4); Clock::now() < deadline; SleepMs(100))
      if (ShowsRatherThan(shown, other)) return true;
    return false;
  }
};

// Ten clicks on a playing movie pause and resume it ten times, whether
// the click is quick or held, in the window and in a full-screen mode.
struct DisplayMode {
  const char* name;
  int fullScreenItem;  // 0: the window; else the item of the full-screen submenu
};

class MovieClicks : public WindowFaults, public testing::WithParamInterface<DisplayMode> {};

TEST_P(MovieClicks, EveryClickOnAPlayingMoviePausesOrResumesIt) {
  Launch({MakeMovie(temp_.Path("movie.avi"), 60)}, kJapanese);
  Geometry movie = OnScreen(Movie());
  if (GetParam().fullScreenItem != 0) {
    ASSERT_TRUE(MenuOpens(true));
    Keys(Down(kToFullScreen) + " key Right sleep 0.3" + Down(GetParam().fullScreenItem - 1) + " key Return");
    for (const auto deadline = Clock::now() + std::chrono::seconds(5); Clock::now() < deadline; SleepMs(100))
      if (GeometryOf(*x_, window_).width == 1024) break;
    ASSERT_EQ(GeometryOf(*x_, window_).width, 1024) << "not full screen";
    movie = {312, 234, 400, 300};  // the middle of the screen
  }
  ASSERT_TRUE(WaitUntil(true, movie)) << "the movie does not play\n" << Log();
  const int x = movie.x + movie.width / 2, y = movie.y + movie.height / 2;
  MoveTo(x, y);
  const char* holds[] = {"0", "0.15", "0.4"};  // seconds between press and release
  for (int click = 1; click <= 10; ++click) {
    // At a user's pace: the player ignores the mouse for two frames after
    // a click on the movie, and frames come late on a busy machine.
    SleepMs(300);
    x_->Run(std::string("xdotool mousedown 1 sleep ") + holds[click % 3] + " mouseup 1");
    const bool paused = click % 2 == 1;
    ASSERT_TRUE(WaitUntil(!paused, movie)) << "click " << click << (paused ? " did not pause" : " did not resume");
  }
  Screenshot(*x_, ShotFolder() + "/faults-movie-clicks-" + GetParam().name + ".png");
  EXPECT_EQ(ExitFromTheMenu(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, MovieClicks,
                         testing::Values(DisplayMode{"Window", 0}, DisplayMode{"FullScreen640", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The playlist window paints its header and rows the first time it is
// shown: its list is mostly the light background, with the names' text.
TEST_F(WindowFaults, PlaylistWindowShowsItsRowsWhenFirstShown) {
  Launch({MakeTone(temp_.Path("one.wav"), 5), MakeTone(temp_.Path("two.wav"), 5)}, kJapanese);
  ASSERT_TRUE(MenuOpens(true));
  Keys(Down(kToPlaylist) + " key Return");
  const std::string list = x_->WaitForWindow("playlist");
  ASSERT_FALSE(list.empty()) << "the playlist window did not appear";
  const std::string file = ShotFolder() + "/faults-playlist-first.png";
  auto rowsShown = [&] {
    const Geometry g = ClientArea(list);
    if (!Screenshot(*x_, file)) return false;
    const QImage shot(QString::fromStdString(file));
    int light = 0, dark = 0;
    for (int y = g.y; y < g.y + g.height; ++y)
      for (int x = g.x; x < g.x + g.width; ++x) {
        const int grey = qGray(shot.pixel(x, y));
        light += grey > 200;
        dark += grey < 80;
      }
    return light > g.width * g.height / 2 && dark > 50;
  };
  bool shown = false;
  for (const auto deadline = Clock::now() + std::chrono::seconds(3); !shown && Clock::now() < deadline; SleepMs(100))
    shown = rowsShown();
  EXPECT_TRUE(shown) << "see " << file;
  x_->Run("xdotool windowactivate --sync " + list + " sleep 0.2 key Escape sleep 0.3");
  EXPECT_EQ(ExitFromTheMenu(), 0);
}

// "再生" with nothing open does nothing visible: the face keeps drawing
// itself, so the Open button lights up under the pointer afterwards.
TEST_F(WindowFaults, PlayWithNothingOpenLeavesTheFaceUpdating) {
  Launch({}, kJapanese);
  ASSERT_TRUE(MenuOpens(true));
  Keys(Down(kToPlayWithNothingOpen) + " key Return");
  const Geometry open = OnScreen(Button("#btn_open4"));
  const Geometry movie = OnScreen(Movie());
  MoveTo(movie.x + 10, movie.y + 10);
  SleepMs(300);
  const std::string before = PixelsOf(*x_, open);
  HoverOver(open);
  EXPECT_TRUE(WaitUntilChanged(open, before)) << "the Open button did not light up";
  EXPECT_EQ(ExitFromTheMenu(), 0);
}

// A sink that does not wait for the clock plays every track to its end at
// once: the playlist moves on to the last entry and stops there, and with
// the pointer away from the player (no event wakes it) Play shows its
// normal picture again, not the one of a failed play; the face still
// follows the pointer.
TEST_F(WindowFaults, ASinkThatRunsAheadNeverFreezesThePlayer) {
  const std::vector<std::string> tracks = {MakeTone(temp_.Path("one.wav"), 4), MakeTone(temp_.Path("two.mp3"), 4),
                                           MakeTone(temp_.Path("three.wav"), 4)};
  WritePlaylist(temp_.Path("list.m3u"), tracks);
  MoveTo(5, 5);
  Launch({temp_.Path("list.m3u")}, {"BRAMBLE_AUDIO_SINK=fakesink"});
  ASSERT_TRUE(WaitForOpens(3, 10000)) << Log();
  EXPECT_EQ(Opens(), (std::vector<std::string>{"opened " + tracks[0], "opened " + tracks[1], "opened " + tracks[2]}));
  EXPECT_TRUE(WaitUntilShown("#btn_play1", "#btn_play4")) << "Play still shows the picture of a failed play";
  HoverOver(OnScreen(Button("#btn_play1")));
  EXPECT_TRUE(WaitUntilShown("#btn_play2", "#btn_play1")) << "the face does not follow the pointer";
  Screenshot(*x_, ShotFolder() + "/faults-sink-runs-ahead.png");
  EXPECT_EQ(ExitFromTheMenu(), 0);
}

// The desktop finds the player by its window class, instance and class as
// the desktop entry's StartupWMClass names them.
TEST_F(WindowFaults, WindowClassIsBrambleBramble) {
  Launch();
  EXPECT_NE(x_->Run("xprop -id " + window_ + " WM_CLASS").find("\"bramble\", \"Bramble\""), std::string::npos);
  EXPECT_EQ(ExitFromTheMenu(), 0);
}

}  // namespace
