/*
 * Drives the real program from a test by running X tools and reading what the program leaves
 * behind: window ids, log text and screenshots. One display is shared by a whole suite, while each
 * test gets its own scratch folder and program copy. Launch has to come before the menu and
 * screenshot helpers, because they aim at the window id it stores. Menu checks compare the popups
 * before and after some input, and checks on opened files filter the log. The free functions make
 * the media and playlists that tests open.
 */
#include "player_on_x.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "program_folder.h"

std::unique_ptr<XvfbSession> PlayerOnX::x_;

void PlayerOnX::SetUpTestSuite() {
  x_ = std::make_unique<XvfbSession>(1024, 768, true);
  // A failed start leaves the pointer null, which SetUp then reports as a failure in each test.
  if (!x_->Start()) x_.reset();
}

void PlayerOnX::SetUp() {
  // Comes before the display check, so a build without the program skips its tests even where Xvfb
  // cannot start.
  if (!program_folder::IsBuilt()) GTEST_SKIP() << "the program is not part of this build";
  ASSERT_TRUE(x_) << "Xvfb with openbox did not start";
  folder_ = program_folder::Make(temp_, true);
}

void PlayerOnX::Launch(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
  program_ = program_folder::Start(*x_, temp_, arguments, environment);
  window_ = x_->WaitForWindow(kPlayerWindow, 10000);
  ASSERT_FALSE(window_.empty()) << "the player window did not appear\n" << Log();
  SleepMs(500);
}

bool PlayerOnX::MenuOpens(bool keepOpen) {
  const Geometry g = ClientArea(window_);
  return MenuOpensBy("mousemove " + std::to_string(g.x + g.width / 2) + " " + std::to_string(g.y + g.height / 2) +
                         " sleep 0.1 click 3",
                     keepOpen);
}

// The menu is a popup window of the program's class that was not on the
// screen before the actions.
bool PlayerOnX::MenuOpensBy(const std::string& actions, bool keepOpen) {
  const std::vector<std::string> before = ShownPopups(*x_, "Bramble");
  x_->Run("xdotool " + actions + " sleep 0.6");
  const std::vector<std::string> after = ShownPopups(*x_, "Bramble");
  // Ids are compared, not counts, so a popup that was already on the screen does not pass for the
  // menu.
  const bool open = std::any_of(after.begin(), after.end(), [&](const std::string& id) {
    return std::find(before.begin(), before.end(), id) == before.end();
  });
  if (open && !keepOpen) Keys("key Escape");
  return open;
}

Geometry PlayerOnX::ClientArea(const std::string& window) const { return ClientAreaOf(*x_, window); }

void PlayerOnX::Keys(const std::string& keys) const { x_->Run("xdotool " + keys + " sleep 0.3"); }

std::string PlayerOnX::Down(int times) {
  std::string keys;
  // Each piece starts with a space so that the result can be appended to other xdotool actions.
  // Down(2) gives " key Down sleep 0.05 key Down sleep 0.05", and Down(0) gives nothing.
  for (int i = 0; i < times; ++i) keys += " key Down sleep 0.05";
  return keys;
}

std::string PlayerOnX::Log() const { return program_folder::Log(temp_); }

std::vector<std::string> PlayerOnX::Opens() const {
  std::istringstream lines(Log());
  std::vector<std::string> opens;
  const std::string prefix = "player: ";
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(prefix + "opened ", 0) == 0 || line.rfind(prefix + "cannot open ", 0) == 0)
      opens.push_back(line.substr(prefix.size()));
  return opens;
}

bool PlayerOnX::WaitForOpens(size_t n, int timeoutMs) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // The log is read again on each pass and checked before the clock, so lines that are already
  // there count even with a timeout of 0.
  while (Opens().size() < n) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    SleepMs(100);
  }
  return true;
}

int PlayerOnX::ExitFromTheMenu() {
  if (!MenuOpens(true)) return -1;
  // Up in a freshly opened menu wraps round to the last item, so this holds however many items
  // come before it.
  Keys("key Up sleep 0.1 key Return");
  return program_->Wait(10000);
}

// Somewhere in the player's rectangle the screenshot is not the root
// window's pattern: the window is still drawn.
bool PlayerOnX::ShotShowsPlayer(const std::string& name) const {
  const std::string file = ShotFolder() + "/" + name;
  if (!Screenshot(*x_, file)) return false;
  const Geometry g = ClientArea(window_);
  std::ostringstream crop;
  crop << "convert '" << file << "' -crop " << g.width << "x" << g.height << "+" << g.x << "+" << g.y
       << " +repage -format '%k' info:";
  // atoi turns empty or non-numeric output into 0, so a failed convert counts as no player shown.
  return std::atoi(x_->Run(crop.str()).c_str()) > 2;  // distinct colours: more than the pattern's two
}

std::string MakeWithFfmpeg(const std::string& path, const std::string& options) {
  // The shell parses this line: options go in as they are, and the path must not contain a single
  // quote.
  const std::string command = "ffmpeg -nostdin -v error -y " + options + " '" + path + "'";
  if (std::system(command.c_str()) == 0) return path;
  ADD_FAILURE() << "ffmpeg made no " << path;
  return "";
}

std::string MakeTone(const std::string& path, double seconds) {
  return MakeWithFfmpeg(path, "-f lavfi -i sine=f=440:d=" + std::to_string(seconds));
}

void WritePlaylist(const std::string& path, const std::vector<std::string>& entries) {
  std::ofstream out(path, std::ios::binary);
  out << "#EXTM3U\r\n";
  for (const std::string& entry : entries) out << entry << "\r\n";
}
