// The real program with the fixture player natively on Wayland: weston
// nested in Xvfb (weston_session.h), screenshots of its output. The cut-out
// shows weston's desktop and lets clicks through, a drag on the background
// is the compositor's move, the menu opens at the pointer, full screen is
// the compositor's and window mode brings the shape back, a second start
// hands over, and dropped files play.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "fixture_skin.h"
#include "program_folder.h"
#include "weston_session.h"
#include "x_tools.h"

namespace {

namespace fs = std::filesystem;
using F = FixtureSkin;

constexpr int kWidth = 1024, kHeight = 768;
constexpr std::uint32_t kDragSourceColour = 0x30C0C0;

std::uint32_t Rgb(const QImage& image, QPoint at) { return image.pixel(at) & 0xFFFFFF; }

// The smallest rectangle holding every pixel of this colour.
QRect BoundsOf(const QImage& image, std::uint32_t rgb) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Rgb(image, {x, y}) == rgb) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

int Count(const QImage& image, const QRect& area, std::uint32_t rgb) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += Rgb(image, {x, y}) == rgb;
  return count;
}

// The smallest rectangle holding every pixel that differs.
QRect Changed(const QImage& before, const QImage& after) {
  QRect changed;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x)
      if (Rgb(before, {x, y}) != Rgb(after, {x, y})) changed |= QRect(x, y, 1, 1);
  return changed;
}

QRect HoleOf(const QRect& window, int scale = 1) {
  return QRect(window.x() + F::kHoleLeft * scale, window.y() + F::kHoleTop * scale,
               (F::kHoleRight - F::kHoleLeft) * scale, (F::kHoleBottom - F::kHoleTop) * scale);
}

std::string Down(int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += " key Down sleep 0.05";
  return keys;
}

class PlayerOnWeston : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    weston_ = std::make_unique<WestonSession>(kWidth, kHeight);
    started_ = weston_->Start();
  }
  static void TearDownTestSuite() { weston_.reset(); }

  void SetUp() override {
    if (!program_folder::IsBuilt()) GTEST_SKIP() << "the program is not part of this build";
    ASSERT_TRUE(started_) << weston_->Error();
    FixtureSkin::Install(program_folder::Make(temp_, false));
  }
  void TearDown() override { program_.reset(); }

  const XvfbSession& X() const { return weston_->X(); }

  // The program with weston's environment, natively on Wayland unless the
  // environment says otherwise.
  std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& arguments,
                                      std::vector<std::string> environment = {}) const {
    std::vector<std::string> all = weston_->ClientEnvironment();
    all.push_back("QT_QPA_PLATFORM=wayland");
    all.insert(all.end(), environment.begin(), environment.end());
    return program_folder::Start(X(), temp_, arguments, all);
  }

  // Starts the program and waits for the player on weston's output.
  QRect Launch(const std::vector<std::string>& arguments = {}, const std::vector<std::string>& environment = {},
               int scale = 1) {
    program_ = Start(arguments, environment);
    return WaitForPlayer(scale);
  }

  // Where the player shows: the box of its background colour, once it has
  // the skin's size (an empty rectangle when it does not within 10 s).
  QRect WaitForPlayer(int scale = 1) const {
    weston_->ParkPointer();
    for (int waited = 0; waited < 10000; waited += 200) {
      const QRect window = BoundsOf(weston_->Shot("wayland-player.png"), F::kBackground);
      if (window.size() == QSize(F::kWidth * scale, F::kHeight * scale)) return window;
      SleepMs(200);
    }
    return {};
  }

  // The test's drag source (tests/ui/drag_source.cpp), another Wayland
  // client, which takes the keyboard as it appears; where it shows (an
  // empty rectangle when it does not).
  std::unique_ptr<ChildProcess> StartDragSource(const std::vector<std::string>& files, QRect& where) const {
    const char* build = std::getenv("BRAMBLE_BUILD_DIR");
    std::vector<std::string> arguments{std::string(build ? build : ".") + "/tests/bramble_drag_source"};
    arguments.insert(arguments.end(), files.begin(), files.end());
    std::vector<std::string> environment = weston_->ClientEnvironment();
    environment.push_back("QT_QPA_PLATFORM=wayland");
    auto source = std::make_unique<ChildProcess>(arguments, environment);
    for (int waited = 0; waited < 10000; waited += 200, SleepMs(200)) {
      where = BoundsOf(weston_->Shot("wayland-drag-source.png"), kDragSourceColour);
      if (where.size() == QSize(80, 80)) return source;
    }
    where = {};
    return source;
  }

  // Right-clicks a point and walks the menu with the keys.
  void Menu(QPoint at, const std::string& keys) const {
    ClickAt(X(), at.x(), at.y(), 3);
    X().Run("xdotool sleep 0.3" + keys + " sleep 1");
  }

  std::string Log() const { return program_folder::Log(temp_); }

  static std::unique_ptr<WestonSession> weston_;
  static bool started_;
  TempFolder temp_;
  std::unique_ptr<ChildProcess> program_;
};
std::unique_ptr<WestonSession> PlayerOnWeston::weston_;
bool PlayerOnWeston::started_ = false;

}  // namespace

TEST_F(PlayerOnWeston, TheWindowHasTheSkinsSizeAndItsCutOutShowsTheDesktop) {
  for (int scale : {1, 2}) {
    const QRect window = Launch({}, {"QT_SCALE_FACTOR=" + std::to_string(scale)}, scale);
    ASSERT_FALSE(window.isEmpty()) << "no player of the skin's size at scale " << scale << "\n" << Log();
    const QImage shot = weston_->Shot("wayland-window-x" + std::to_string(scale) + ".png");
    const QPoint button(F::kButtonX + F::kButtonSize / 2, F::kButtonY + F::kButtonSize / 2);
    EXPECT_EQ(Rgb(shot, window.topLeft() + button * scale), F::kButton) << "scale " << scale;
    const QRect hole = HoleOf(window, scale);
    EXPECT_EQ(Count(shot, hole, WestonSession::kDesktop), hole.width() * hole.height()) << "scale " << scale;
    program_.reset();
  }
}

// With both displays at hand and no platform named, the program is a
// Wayland client and has no X window; without a compositor it is on X11.
TEST_F(PlayerOnWeston, ItRunsNativelyWhereWaylandAnswersAndOnX11Otherwise) {
  const QRect window = Launch({}, {"QT_QPA_PLATFORM="});
  EXPECT_FALSE(window.isEmpty()) << Log();
  EXPECT_EQ(CountWindows(X(), kPlayerWindow), 0);
  program_ = Start({}, {"QT_QPA_PLATFORM=", "WAYLAND_DISPLAY=no-compositor-here"});
  EXPECT_FALSE(X().WaitForWindow(kPlayerWindow).empty()) << Log();
}

TEST_F(PlayerOnWeston, ADragFromAButtonOrTheCutOutDoesNotMoveTheWindowAndOneFromTheBackgroundDoes) {
  const QRect start = Launch();
  ASSERT_FALSE(start.isEmpty()) << Log();
  // Towards the middle of the output, so that the window stays on it.
  const QPoint delta(start.center().x() < kWidth / 2 ? 60 : -60, start.center().y() < kHeight / 2 ? 40 : -40);
  DragAt(X(), start.x() + F::kButtonX + 15, start.y() + F::kButtonY + 15, delta.x(), delta.y());
  const QPoint hole = HoleOf(start).center();
  DragAt(X(), hole.x(), hole.y(), delta.x(), delta.y());  // the press reaches the desktop beneath
  EXPECT_EQ(WaitForPlayer().topLeft(), start.topLeft());

  DragAt(X(), start.x() + 220, start.y() + 100, delta.x(), delta.y());
  const QRect moved = WaitForPlayer();
  EXPECT_EQ(moved.topLeft(), start.topLeft() + delta);
  // The compositor's move leaves no button held: the next click acts.
  ClickAt(X(), moved.x() + F::kExitX + 15, moved.y() + F::kExitY + 15);
  EXPECT_EQ(program_->Wait(5000), 0);
}

// Also while another client has the keyboard: the menu is the player's
// own popup, not a window that the compositor places anywhere.
TEST_F(PlayerOnWeston, ARightClickOpensTheMenuAtThePointer) {
  const QRect window = Launch();
  ASSERT_FALSE(window.isEmpty()) << Log();
  QRect other;
  auto focused = StartDragSource({}, other);
  ASSERT_FALSE(other.isEmpty()) << "the other client did not appear";
  const QPoint at = window.topLeft() + QPoint(220, 100);
  X().Run("xdotool mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " sleep 0.3");
  const QImage before = weston_->Shot("wayland-before-menu.png");
  ClickAt(X(), at.x(), at.y(), 3);
  SleepMs(300);
  const QRect menu = Changed(before, weston_->Shot("wayland-menu.png"));
  X().Run("xdotool key Escape sleep 0.3");
  EXPECT_GT(menu.width(), 100);
  EXPECT_GT(menu.height(), 200);
  int nearest = kWidth;
  for (QPoint corner : {menu.topLeft(), menu.topRight(), menu.bottomLeft(), menu.bottomRight()})
    nearest = std::min(nearest, (corner - at).manhattanLength());
  EXPECT_LE(nearest, 4) << "the menu at " << menu.x() << "," << menu.y() << ", the pointer at " << at.x() << ","
                        << at.y();
}

// With a movie open, "全画面化" and "640x480" fill weston's output; window
// mode brings the skin's size and its cut-out back. Enabled items in the
// window: 開く..., 再生, 停止, スキン変更, プレイヤー変更, プレイヤー一覧...,
// プレイリスト, フルスクリーン, 全画面化; on the desktop: 開く..., 再生, 停止, プレイリスト,
// ウィンドウモード; in full screen: 開く..., 再生, 停止, ウィンドウモード.
TEST_F(PlayerOnWeston, FullScreenCoversTheOutputAndWindowModeBringsTheShapeBack) {
  const std::string movie = temp_.Path("green.avi");
  ASSERT_EQ(std::system(("ffmpeg -nostdin -loglevel error -y -f lavfi -i color=c=0x20C040:size=60x40:rate=25:duration=30 "
                         "-c:v mpeg4 -q:v 2 '" + movie + "'").c_str()),
            0);
  const QRect window = Launch({movie});
  ASSERT_FALSE(window.isEmpty()) << Log();
  SleepMs(500);
  const struct {
    const char* mode;
    std::string enter, leave;
  } cases[] = {{"desktop", Down(12) + " key Return", Down(8) + " key Return"},
               {"640x480", Down(11) + " key Right sleep 0.2 key Down key Return", Down(7) + " key Return"}};
  QRect shown = window;
  for (const auto& c : cases) {
    Menu(shown.topLeft() + QPoint(220, 100), c.enter);
    weston_->ParkPointer();
    const QImage full = weston_->Shot(std::string("wayland-fullscreen-") + c.mode + ".png");
    EXPECT_EQ(Count(full, full.rect(), WestonSession::kDesktop), 0) << c.mode;
    EXPECT_EQ(Count(full, full.rect(), WestonSession::kPanel), 0) << c.mode;
    Menu({kWidth / 2, kHeight / 2}, c.leave);
    shown = WaitForPlayer();
    ASSERT_FALSE(shown.isEmpty()) << "no window mode after " << c.mode;
    const QRect hole = HoleOf(shown);
    EXPECT_EQ(Count(weston_->Shot("wayland-window-again.png"), hole, WestonSession::kDesktop),
              hole.width() * hole.height())
        << c.mode;
  }
}

TEST_F(PlayerOnWeston, ASecondStartHandsOverAndExitsZero) {
  const QRect window = Launch();
  ASSERT_FALSE(window.isEmpty()) << Log();
  const int background = Count(weston_->Shot("wayland-first.png"), QRect(0, 0, kWidth, kHeight), F::kBackground);
  auto second = Start({});
  EXPECT_EQ(second->Wait(5000), 0);
  EXPECT_TRUE(program_->IsRunning());
  weston_->ParkPointer();
  EXPECT_EQ(Count(weston_->Shot("wayland-second.png"), QRect(0, 0, kWidth, kHeight), F::kBackground), background)
      << "one player, as before";
}

// Files dragged from another client replace the playlist and play; the
// playlist window then opens from the menu.
TEST_F(PlayerOnWeston, DroppedFilesPlayAndThePlaylistWindowOpens) {
  const QRect window = Launch();
  ASSERT_FALSE(window.isEmpty()) << Log();
  const std::string tone = temp_.Path("tone.wav");
  ASSERT_EQ(std::system(("ffmpeg -nostdin -v error -y -f lavfi -i sine=f=440:d=5 '" + tone + "'").c_str()), 0);
  QRect from;
  auto source = StartDragSource({tone}, from);
  ASSERT_FALSE(from.isEmpty()) << "the drag source did not appear";
  ASSERT_FALSE(from.intersects(window)) << "weston placed the drag source over the player";
  DragAndDrop(X(), from.center().x(), from.center().y(), window.x() + 220, window.y() + 100);
  EXPECT_NE(Log().find("player: opened " + tone), std::string::npos) << Log();

  weston_->ParkPointer();
  const QImage before = weston_->Shot("wayland-before-playlist.png");
  Menu(window.topLeft() + QPoint(220, 100), Down(10) + " key Return");
  weston_->ParkPointer();
  const QRect list = Changed(before, weston_->Shot("wayland-playlist.png"));
  EXPECT_GT(list.width(), 200);
  EXPECT_GT(list.height(), 150);
}

TEST_F(PlayerOnWeston, AltF4EndsIt) {
  const QRect window = Launch();
  ASSERT_FALSE(window.isEmpty()) << Log();
  ClickAt(X(), window.x() + 220, window.y() + 100);
  X().Run("xdotool key alt+F4");
  EXPECT_EQ(program_->Wait(5000), 0);
}
