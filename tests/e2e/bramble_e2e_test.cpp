// The real program with a fixture player: its window has the skin's size
// and shape, a drag on the background moves it while a drag on a control
// or on the movie does not, Alt+F4 ends it and leaves a complete
// setting.ini, a second start hands over to the first, and it loads only
// the back ends its file or its classic skin needs.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "classic_skin_fixture.h"
#include "fixture_skin.h"
#include "program_folder.h"
#include "x_tools.h"
#include "xvfb_session.h"

namespace {

namespace fs = std::filesystem;
using F = FixtureSkin;

// One virtual screen serves the whole suite, while the program's folder and process are new for
// each test, so no settings carry over from one to the next.
class RealProgram : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    x_ = std::make_unique<XvfbSession>(1024, 768, false);
    // A null x_ is the sign that Xvfb failed; SetUp() then fails every test with a message instead
    // of using a dead session.
    if (!x_->Start()) x_.reset();
  }
  static void TearDownTestSuite() { x_.reset(); }

  void SetUp() override {
    // Skipping in SetUp() also keeps the test body from running, so no test gets to start a
    // program that is not there.
    if (!program_folder::IsBuilt()) GTEST_SKIP() << "the program is not part of this build";
    ASSERT_TRUE(x_) << "Xvfb did not start";
    folder_ = program_folder::Make(temp_, false);
    FixtureSkin::Install(folder_);
  }

  // Hands the process to the caller rather than storing it, so a test can hold a second start
  // beside program_.
  std::unique_ptr<ChildProcess> Launch(std::vector<std::string> files = {}) {
    return program_folder::Start(*x_, temp_, std::move(files));
  }

  // Starts the program and waits for its window.
  std::string StartAndFindWindow(std::vector<std::string> files = {}) {
    // The new process starts before the assignment lets go of the old one. A test that starts the
    // program twice must therefore reset program_ first, or the second start would hand over to
    // the first and end.
    program_ = Launch(std::move(files));
    const std::string window = x_->WaitForWindow(kPlayerWindow);
    // Leaves time for the first drawing once the window exists; an empty name, meaning none
    // appeared, is returned without that wait.
    if (!window.empty()) SleepMs(400);
    return window;
  }

  static std::unique_ptr<XvfbSession> x_;
  TempFolder temp_;
  fs::path folder_;
  // Declared after temp_ and so destroyed before it: the process is let go while its folder still
  // exists.
  std::unique_ptr<ChildProcess> program_;
};
std::unique_ptr<XvfbSession> RealProgram::x_;

// Returns an empty string when the file cannot be opened, so the searches that follow fail with
// that visible in their message.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The back ends' modules and the platform library of each.
const std::vector<std::string> kBackEnds = {"bramble-gstreamer.so", "libgstreamer-1.0", "bramble-ffmpeg.so",
                                            "libavformat", "bramble-sdl.so", "libSDL2", "bramble-sndfile.so",
                                            "libsndfile", "bramble-fluidsynth.so", "libfluidsynth", "bramble-zip.so",
                                            "libzip"};

// An 8 s green AVI with the picture codec given.
std::string MakeGreenMovie(const fs::path& folder, const std::string& codec) {
  // The codec is part of the file name, so movies of different codecs do not overwrite each other.
  // An empty result means ffmpeg failed, which callers assert before they start the program.
  const std::string movie = (folder / ("green-" + codec + ".avi")).string();
  const std::string command = "ffmpeg -loglevel error -y -f lavfi -i color=c=0x20C040:size=60x40:rate=25:duration=8 "
                              "-c:v " + codec + " -q:v 2 '" + movie + "'";
  return std::system(command.c_str()) == 0 ? movie : "";
}

}  // namespace

TEST_F(RealProgram, LoadsOnlyTheBackEndsItsFileNeeds) {
  ASSERT_FALSE(StartAndFindWindow().empty());
  // Without a file to play, not one of the back ends may be mapped.
  EXPECT_EQ(program_folder::MappedLibraries(program_->Pid(), kBackEnds), std::vector<std::string>{});
  // Ends the first program, as the next start would otherwise hand the movie to it.
  program_.reset();

  // Motion JPEG, which the graph decodes without FFmpeg's help.
  const std::string movie = MakeGreenMovie(folder_, "mjpeg");
  ASSERT_FALSE(movie.empty());
  ASSERT_FALSE(StartAndFindWindow({movie}).empty());
  SleepMs(500);
  const std::vector<std::string> movieNeeds = {"bramble-gstreamer.so", "libgstreamer-1.0"};
  // Vectors compare in order too, so movieNeeds lists its names as they follow one another in
  // kBackEnds.
  EXPECT_EQ(program_folder::MappedLibraries(program_->Pid(), kBackEnds), movieNeeds);
}

// A classic skin as the player: its archive is read at the start, which
// maps the ZIP module and libzip, and no other back end.
TEST_F(RealProgram, ReadsAClassicSkinWithTheZipModuleAlone) {
  ASSERT_TRUE(classic_fixture::WriteArchive((folder_ / "player" / "Blue.wsz").string()));
  // The temporary stream is closed at the end of the statement, so the settings are on disk before
  // the program starts and reads which skin to use.
  std::ofstream(folder_ / "setting.ini", std::ios::binary) << "[skin]\r\nplayer=Blue.wsz\r\n";
  const std::string window = StartAndFindWindow();
  ASSERT_FALSE(window.empty()) << program_folder::Log(temp_);
  EXPECT_EQ(GeometryOf(*x_, window).width, 275) << "not the classic skin's window";
  const std::vector<std::string> skinNeeds = {"bramble-zip.so", "libzip"};
  EXPECT_EQ(program_folder::MappedLibraries(program_->Pid(), kBackEnds), skinNeeds);
}

TEST_F(RealProgram, WindowHasTheSkinsSizeAndShape) {
  const std::string window = StartAndFindWindow();
  ASSERT_FALSE(window.empty()) << program_folder::Log(temp_);
  const Geometry g = GeometryOf(*x_, window);
  EXPECT_EQ(g.width, F::kWidth);
  EXPECT_EQ(g.height, F::kHeight);
  const std::string file = ShotFolder() + "/real-program.png";
  ASSERT_TRUE(Screenshot(*x_, file));
  const QImage shot(QString::fromStdString(file));
  // The mask drops the alpha byte that QImage::pixel() puts on top: 0xFF2050A0 would compare as
  // 0x2050A0.
  EXPECT_EQ(shot.pixel(g.x + 220, g.y + 100) & 0xFFFFFF, F::kBackground);
  EXPECT_EQ(shot.pixel(g.x + F::kButtonX + 15, g.y + F::kButtonY + 15) & 0xFFFFFF, F::kButton);
  // Counts the pixels of the hole that show the X server's root pattern. The count must equal the
  // hole's area, so a single pixel covered by the window fails the test.
  int desktop = 0;
  for (int y = F::kHoleTop; y < F::kHoleBottom; ++y)
    for (int x = F::kHoleLeft; x < F::kHoleRight; ++x) desktop += IsRetroPattern(shot.pixel(g.x + x, g.y + y));
  EXPECT_EQ(desktop, (F::kHoleRight - F::kHoleLeft) * (F::kHoleBottom - F::kHoleTop));
}

TEST_F(RealProgram, DragMovesTheWindowOnlyFromTheBackground) {
  const std::string window = StartAndFindWindow();
  ASSERT_FALSE(window.empty());
  const Geometry start = GeometryOf(*x_, window);
  // Starts at 220,100, a point that the shape test finds in the background colour, and goes 50
  // right and 30 down; the window must follow by exactly that.
  Drag(*x_, window, 220, 100, 50, 30);
  const Geometry moved = GeometryOf(*x_, window);
  EXPECT_EQ(moved.x, start.x + 50);
  EXPECT_EQ(moved.y, start.y + 30);
  // Neither of these drags may move the window, so its place is compared with the one after the
  // first drag, not with the start.
  Drag(*x_, window, F::kButtonX + 15, F::kButtonY + 15, 70, 70);
  Drag(*x_, window, F::kMovieX + 30, F::kMovieY + 20, 70, 70);
  const Geometry still = GeometryOf(*x_, window);
  EXPECT_EQ(still.x, moved.x);
  EXPECT_EQ(still.y, moved.y);
  EXPECT_TRUE(program_->IsRunning());
}

TEST_F(RealProgram, AltF4EndsItAndLeavesACompleteSettingsFile) {
  const std::string window = StartAndFindWindow();
  ASSERT_FALSE(window.empty());
  // The focus has to be on the window before the key is sent; --sync waits for it.
  x_->Run("xdotool windowfocus --sync " + window + " key alt+F4");
  // The file is read after the process has ended, when nothing more can be written to it.
  EXPECT_EQ(program_->Wait(5000), 0);
  const std::string settings = ReadFile(folder_ / "setting.ini");
  for (const char* line : {"[skin]", "skin=", "player=default", "[position]", "x=0", "y=0", "[option]", "loop=0",
                           "resize=1", "aspect=1", "repeat=0"})
    EXPECT_NE(settings.find(line), std::string::npos) << line << " in:\n" << settings;
}

TEST_F(RealProgram, SecondStartRaisesTheFirstAndExitsZero) {
  const std::string window = StartAndFindWindow();
  ASSERT_FALSE(window.empty());
  auto second = Launch();
  // Exit code 0 within 5 s tells a handover from a crash or a second player that stays; the first
  // must still run and own the single window.
  EXPECT_EQ(second->Wait(5000), 0);
  EXPECT_TRUE(program_->IsRunning());
  EXPECT_EQ(CountWindows(*x_, kPlayerWindow), 1);
}

TEST_F(RealProgram, AMovieFromTheCommandLinePlaysInTheMovieRectangle) {
  const std::string movie = MakeGreenMovie(folder_, "mpeg4");
  ASSERT_FALSE(movie.empty());
  const std::string window = StartAndFindWindow({movie});
  ASSERT_FALSE(window.empty());
  // Together with the 400 ms in StartAndFindWindow() the look comes about 2 s after the window
  // appeared, well inside the 8 s of the movie.
  SleepMs(1500);
  const Geometry g = GeometryOf(*x_, window);
  const std::string file = ShotFolder() + "/real-program-movie.png";
  ASSERT_TRUE(Screenshot(*x_, file));
  const QImage shot(QString::fromStdString(file));
  // The middle of the movie rectangle, away from its edges, where scaling could mix in other
  // colours.
  const QColor inMovie = shot.pixelColor(g.x + F::kMovieX + F::kMovieWidth / 2, g.y + F::kMovieY + F::kMovieHeight / 2);
  // The codec is lossy and the colours pass through YUV, so each channel may be off by 24: red
  // 0x20 is 32 and may read 8 to 56, green 168 to 216, blue 40 to 88.
  EXPECT_NEAR(inMovie.red(), 0x20, 24);
  EXPECT_NEAR(inMovie.green(), 0xC0, 24);
  EXPECT_NEAR(inMovie.blue(), 0x40, 24);
  EXPECT_EQ(shot.pixel(g.x + 220, g.y + 100) & 0xFFFFFF, F::kBackground);  // the skin around it
}
