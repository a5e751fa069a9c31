// The real program among the desktop's controls: playerctl drives it over
// a private session bus and the skin shows what changed; keys and the
// wheel act; a second start hands over its files; playlists made on
// Linux load; a signal ends it with its settings kept; the window comes
// back where it was; what goes wrong is said, and the screen saver waits
// while a movie plays.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>

#include "desktop_helpers.h"
#include "player_on_x.h"
#include "program_folder.h"

namespace {

namespace fs = std::filesystem;

// Client-area rectangles of the default player: the transport buttons and
// the volume slider.
constexpr int kTransport[] = {45, 272, 165, 43};
// In the order x, y, width, height, as Pixels() reads them: kTransport becomes the crop 165x43 at
// 45,272 from the client area's corner.
constexpr int kVolume[] = {58, 20, 80, 24};

// A file that cannot be opened reads as an empty string, so a missing setting.ini shows up as a
// line not found. Binary mode keeps the \r\n line ends that a test looks for.
std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Adds to PlayerOnX what these tests ask of a desktop: playerctl's answers, digests of parts of
// the skin, an end by signal, and fake services for the tests that call StartDesktopServices().
class Desktop : public PlayerOnX {
 protected:
  void SetUp() override {
    PlayerOnX::SetUp();
    // playerctl and the player meet on the session bus. A failed assertion here keeps the test
    // body from running.
    ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr) << "the suite runs under dbus-run-session";
  }
  // FakeDesktopServices holds a reference to temp_, so it goes before the folder does. In tests
  // that never started it the pointer is null and nothing happens.
  void TearDown() override { services_.reset(); }

  // A tagged tone of that many seconds.
  std::string Tone(const std::string& name, double seconds, const std::string& title = "") {
    const std::string path = temp_.Path(name);
    // Title and path stand in single quotes in the shell command, so neither may hold one; double
    // quotes, spaces and non-ASCII letters pass unchanged.
    const std::string tags = title.empty() ? "" : " -metadata title='" + title + "' -metadata artist=Tester";
    const std::string command =
        "ffmpeg -nostdin -v error -y -f lavfi -i sine=f=440:d=" + std::to_string(seconds) + tags + " '" + path + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return path;
  }
  // The tests compare English messages and names with non-ASCII letters, so language and encoding
  // are fixed rather than taken from the machine.
  void Start(const std::vector<std::string>& files) { Launch(files, {"LC_ALL=C.UTF-8", "LANGUAGE=en"}); }

  std::string Ctl(const std::string& arguments) const { return Playerctl(*x_, arguments); }
  bool Answers(const std::string& arguments, const std::string& answer, int timeoutMs = 3000) const {
    return PlayerctlAnswers(*x_, arguments, answer, timeoutMs);
  }

  // A digest of the pixels in a rectangle of the player's client area.
  std::string Pixels(const int (&rect)[4]) const {
    // The shot is in screen coordinates, so the rectangle is shifted by the client area's origin:
    // with that at 100,50, kTransport is cropped as 165x43+145+322. ImageMagick's %# is a
    // signature of the pixels, and +repage drops the crop's offset. The same file is overwritten
    // at each call.
    const std::string file = temp_.Path("shot.png");
    if (!Screenshot(*x_, file)) return "";
    const Geometry g = ClientArea(window_);
    return x_->Run("convert '" + file + "' -crop " + std::to_string(rect[2]) + "x" + std::to_string(rect[3]) + "+" +
                   std::to_string(g.x + rect[0]) + "+" + std::to_string(g.y + rect[1]) + " +repage -format '%#' info:");
  }

  int EndBySignal() {
    // Waits up to 10 s for the end, so Settings() read after it sees what the player left behind.
    // An exit code of 0 means the player took SIGTERM as a request to quit instead of being killed
    // by it.
    kill(program_->Pid(), SIGTERM);
    return program_->Wait(10000);
  }
  std::string Settings() const { return ReadAll((folder_ / "setting.ini").string()); }

  // The fake notification server and screen saver; their calls in a file.
  void StartDesktopServices() {
    // Called before Start(), so both bus names are taken by the time the player has its first
    // notice to send.
    services_ = std::make_unique<FakeDesktopServices>(temp_);
    ASSERT_TRUE(services_->Ready());
  }
  std::string DesktopCalls() const { return services_->Calls(); }
  bool DesktopWasAsked(const std::string& line, int timeoutMs = 5000) const {
    return services_->WasAsked(line, timeoutMs);
  }

  std::unique_ptr<FakeDesktopServices> services_;
};

TEST_F(Desktop, PlayerctlDrivesItAndTheSkinShowsWhatChanged) {
  const std::string one = Tone("one.mp3", 8, "One");
  const std::string two = Tone("two.mp3", 8, "Two");
  const std::string three = Tone("three.mp3", 8, "Three");
  Start({one, two, three});
  ASSERT_TRUE(WaitForOpens(1, 5000));
  EXPECT_NE(x_->Run("playerctl -l").find("bramble"), std::string::npos);
  EXPECT_TRUE(Answers("status", "Playing"));
  EXPECT_TRUE(Answers("metadata title", "One")) << "the tags come once the tag reader has read them";
  EXPECT_EQ(Ctl("metadata artist"), "Tester");
  EXPECT_EQ(Ctl("metadata xesam:url"), "file://" + one);
  // The tags of an MP3 come from the small tag reader: nothing of FFmpeg is mapped.
  EXPECT_EQ(program_folder::MappedLibraries(program_->Pid(), {"bramble-taglib.so", "bramble-ffmpeg.so", "libavformat",
                                                              "libavcodec"}),
            std::vector<std::string>{"bramble-taglib.so"});
  SleepMs(300);  // a few frames
  // The reference for two later looks: the buttons must differ from it while paused and match it
  // exactly once playing again.
  const std::string playing = Pixels(kTransport);

  Ctl("next");
  EXPECT_TRUE(Answers("metadata title", "Two"));
  Ctl("previous");  // within 3 s of its start: the entry before
  EXPECT_TRUE(Answers("metadata title", "One"));
  // The third entry shows that previous opened the first file again, and that no step opened
  // anything else.
  EXPECT_EQ(Opens(), (std::vector<std::string>{"opened " + one, "opened " + two, "opened " + one}));

  Ctl("pause");
  EXPECT_TRUE(Answers("status", "Paused"));
  SleepMs(300);
  EXPECT_NE(Pixels(kTransport), playing) << "the buttons show the pause";
  // Paused, the position stands still, so exact answers can be expected: 2 is absolute, 1.5+ is
  // relative, and 2 + 1.5 gives 3.500000.
  Ctl("position 2");
  EXPECT_TRUE(Answers("position", "2.000000"));
  Ctl("position 1.5+");
  EXPECT_TRUE(Answers("position", "3.500000"));
  Ctl("play");
  EXPECT_TRUE(Answers("status", "Playing"));
  SleepMs(300);
  EXPECT_EQ(Pixels(kTransport), playing);

  Ctl("loop Playlist");
  EXPECT_TRUE(Answers("loop", "Playlist"));
  Ctl("loop None");
  EXPECT_TRUE(Answers("loop", "None"));
  // Track is chosen after Playlist, and setting.ini is expected to hold both loop=1 and repeat=1
  // at the end.
  Ctl("loop Playlist");
  Ctl("loop Track");
  EXPECT_TRUE(Answers("loop", "Track"));

  const std::string loud = Pixels(kVolume);
  // Half volume is also the source of volume=-99 in the settings checked below.
  Ctl("volume 0.5");
  EXPECT_TRUE(Answers("volume", "0.500000"));
  SleepMs(300);
  EXPECT_NE(Pixels(kVolume), loud) << "the volume slider moves";

  EXPECT_EQ(EndBySignal(), 0);
  const std::string settings = Settings();
  for (const char* line : {"loop=1", "repeat=1", "volume=-99"})
    EXPECT_NE(settings.find(line), std::string::npos) << line << " in\n" << settings;
}

TEST_F(Desktop, KeysAndTheWheelAct) {
  const std::string one = Tone("one.mp3", 12, "One");
  const std::string two = Tone("two.mp3", 4, "Two");
  Start({one, two});
  ASSERT_TRUE(Answers("status", "Playing"));
  // The keys are meant for the active window; --sync waits until the player's is, and the pause
  // lets it settle.
  x_->Run("xdotool windowactivate --sync " + window_ + " sleep 0.3");
  Keys("key space");
  EXPECT_TRUE(Answers("status", "Paused"));
  // Still paused, so the sum is exact: from 1 s, two steps of 5 s forward and one back give 1 + 5
  // + 5 - 5 = 6.
  Ctl("position 1");
  Keys("key Right key Right key Left");
  EXPECT_TRUE(Answers("position", "6.000000")) << Ctl("position");
  Keys("key space");
  EXPECT_TRUE(Answers("status", "Playing"));
  // Two presses are to end at 0.9; the two wheel clicks below then bring it back to 1.0.
  Keys("key Down key Down");
  EXPECT_TRUE(Answers("volume", "0.900000"));
  const Geometry g = ClientArea(window_);
  // Button 4 is the wheel turned up in X. The pointer has to be over the player first, here
  // 200,150 into its client area.
  x_->Run("xdotool mousemove " + std::to_string(g.x + 200) + " " + std::to_string(g.y + 150) + " click 4 click 4");
  EXPECT_TRUE(Answers("volume", "1.000000"));
  Keys("key XF86AudioNext");
  EXPECT_TRUE(Answers("metadata title", "Two"));
  for (const char* key : {"key Menu", "key shift+F10"}) EXPECT_TRUE(MenuOpensBy(key)) << key;
  Keys("key ctrl+l");
  EXPECT_FALSE(x_->WaitForWindow("playlist", 3000).empty());
}

TEST_F(Desktop, ASecondStartHandsItsFilesToTheRunningPlayer) {
  const std::string one = Tone("one.mp3", 8, "One");
  const std::string two = Tone("a \"quoted\" name ü.mp3", 8, "Two");
  Start({one});
  ASSERT_TRUE(WaitForOpens(1, 5000));
  // The name arrives as a percent-encoded URL: %20 is a space, %22 a double quote and %C3%BC the
  // two UTF-8 bytes of ü. The running player must open the decoded path, the one Tone() wrote.
  ChildProcess second(
      {(folder_ / "bramble").string(), "file://" + temp_.Path() + "a%20%22quoted%22%20name%20%C3%BC.mp3"},
      {"DISPLAY=" + x_->Display(), "QT_QPA_PLATFORM=xcb", "BRAMBLE_LOG=" + temp_.Path("second.txt")});
  EXPECT_EQ(second.Wait(5000), 0);
  EXPECT_TRUE(WaitForOpens(2, 5000));
  EXPECT_EQ(Opens().back(), "opened " + two);
  EXPECT_TRUE(Answers("metadata title", "Two"));
  // One window and a first process still running show that the second start handed over and did
  // not take its place.
  EXPECT_EQ(CountWindows(*x_, kPlayerWindow), 1);
  EXPECT_TRUE(program_->IsRunning());
}

// Lists with LF line ends, as Linux editors and tools write them.
TEST_F(Desktop, PlaylistsMadeOnLinuxLoad) {
  const std::string one = Tone("one.mp3", 8, "One");
  const std::string two = Tone("two.mp3", 8, "Two");
  // One entry is relative and must be found beside the list, the other is an absolute path.
  temp_.Put("list.m3u", "#EXTM3U\n#EXTINF:8,One\none.mp3\n#EXTINF:8,Two\n" + two + "\n");
  // Bare paths in the reverse order, so opening two.mp3 first tells this list from the one before.
  temp_.Put("list.pls", two + "\n" + one + "\n");
  Start({temp_.Path("list.m3u")});
  ASSERT_TRUE(WaitForOpens(1, 5000));
  EXPECT_EQ(Opens()[0], "opened " + temp_.Path("one.mp3"));
  Ctl("next");
  EXPECT_TRUE(Answers("metadata title", "Two"));
  ChildProcess second({(folder_ / "bramble").string(), temp_.Path("list.pls")},
                      {"DISPLAY=" + x_->Display(), "QT_QPA_PLATFORM=xcb"});
  EXPECT_EQ(second.Wait(5000), 0);
  // The third open: one.mp3 from the first list, two.mp3 by next, then two.mp3 again as the head
  // of list.pls.
  EXPECT_TRUE(WaitForOpens(3, 5000));
  EXPECT_EQ(Opens().back(), "opened " + two);
}

TEST_F(Desktop, TheWindowComesBackWhereItWasAndOnTheScreen) {
  // Far off the 1024 pixel wide screen on both axes. The window must be pulled to the nearest
  // place where it fits: a width of 300 would give x = 724, and y = -300 becomes 0.
  temp_.Put("program/setting.ini", "[skin]\r\nplayer=default\r\n[position]\r\nx=5000\r\ny=-300\r\n");
  Start({});
  const Geometry placed = GeometryOf(*x_, window_);
  EXPECT_EQ(placed.x, 1024 - placed.width);
  EXPECT_EQ(placed.y, 0);
  // The pause gives the player time to notice the move before the signal ends it.
  x_->Run("xdotool windowmove --sync " + window_ + " 200 150 sleep 0.3");
  EXPECT_EQ(EndBySignal(), 0);
  const std::string settings = Settings();
  EXPECT_NE(settings.find("x=200\r\ny=150"), std::string::npos) << settings;
  // Started from the same folder, so it reads the setting.ini just written.
  Start({});
  const Geometry again = GeometryOf(*x_, window_);
  EXPECT_EQ(again.x, 200);
  EXPECT_EQ(again.y, 150);
}

TEST_F(Desktop, WhatWentWrongIsSaidAndTheScreenSaverWaitsForAMovie) {
  StartDesktopServices();
  const std::string movie = temp_.Path("movie.avi");
  // Two seconds of pictures without sound, short enough that UnInhibit, due at the end, comes
  // within the 5 s that DesktopWasAsked() waits.
  ASSERT_EQ(
      std::system(
          ("ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=64x48:rate=10:duration=2 '" + movie + "'").c_str()),
      0);
  temp_.Put("nothing.m3u", "gone.mp3\n");
  // Two different failures in one start, a list whose entry is gone and a file that does not
  // exist; each must get its own notice, and the player must live on to open the movie.
  Start({temp_.Path("nothing.m3u"), temp_.Path("missing.mp3")});
  EXPECT_TRUE(DesktopWasAsked("Notify Bramble: The playlist nothing.m3u names no file that can be found."))
      << DesktopCalls();
  EXPECT_TRUE(DesktopWasAsked("Notify Bramble: Cannot play missing.mp3: the file does not exist.")) << DesktopCalls();
  EXPECT_TRUE(program_->IsRunning());
  Ctl("open file://" + movie);
  EXPECT_TRUE(DesktopWasAsked("Inhibit Playing a movie")) << DesktopCalls();
  EXPECT_TRUE(DesktopWasAsked("UnInhibit")) << DesktopCalls();  // at its end
}

}  // namespace
